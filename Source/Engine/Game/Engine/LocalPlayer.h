#pragma once

#include "Engine/Player.h"

class UGameViewportClient;

/** A player on this machine. */
class ULocalPlayer : public UPlayer
{
	ENGINE_CLASS(UPlayer)

public:
	UGameViewportClient* ViewportClient = nullptr;
};
