#pragma once

#include "UObject/Object.h"

class UPlayer;

class APlayerController : public UObject
{
	ENGINE_CLASS(UObject)

public:
	/** The world that owns the nearest level around it. A default object has none, nor has one whose outer is going. */
	UWorld* GetWorld() const override;

	/** The player whom it serves. */
	UPlayer* Player = nullptr;
};
