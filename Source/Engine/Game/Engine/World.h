#pragma once

#include "UObject/Object.h"

#include <memory>
#include <vector>

class APlayerController;
class ULocalPlayer;

class UWorld : public UObject
{
	ENGINE_CLASS(UObject)

public:
	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	/** The local player of the first living controller that serves one; null if none does. */
	ULocalPlayer* GetFirstLocalPlayerFromController() const;

	std::vector<std::weak_ptr<APlayerController>> PlayerControllers;
};
