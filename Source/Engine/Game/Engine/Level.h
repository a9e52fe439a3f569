#pragma once

#include "UObject/Object.h"

class ULevel : public UObject
{
	ENGINE_CLASS(UObject)

public:
	UWorld* GetWorld() const override { return OwningWorld; }

	UWorld* OwningWorld = nullptr;
};
