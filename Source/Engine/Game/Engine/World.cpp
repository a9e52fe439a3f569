#include "Engine/World.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
	for (const auto& Entry : PlayerControllers)
	{
		const std::shared_ptr<APlayerController> Controller = Entry.lock();
		if (!Controller || Controller->HasAnyFlags(RF_PendingKill | RF_Unreachable))
		{
			continue;
		}
		if (auto* LocalPlayer = dynamic_cast<ULocalPlayer*>(Controller->Player))
		{
			return LocalPlayer;
		}
	}
	return nullptr;
}
