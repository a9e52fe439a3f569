#pragma once

#include "UObject/Object.h"

class FViewport;

class UGameViewportClient : public UObject
{
	ENGINE_CLASS(UObject)

public:
	FViewport* Viewport = nullptr;
};
