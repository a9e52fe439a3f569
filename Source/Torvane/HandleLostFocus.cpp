/*
 * Follows pointers from the controller to a viewport and stops at the first one that is null.
 */
#include "HandleLostFocus.h"

#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UnrealClient.h"

bool UHandleLostFocus::ViewportLostFocus(APlayerController* Player)
{
	const UWorld* World = Player ? Player->GetWorld() : nullptr;
	const ULocalPlayer* LocalPlayer = World ? World->GetFirstLocalPlayerFromController() : nullptr;
	if (!LocalPlayer)
	{
		return false;
	}

	// A missing client and a client without a viewport both end up as null here.
	const FViewport* Viewport = LocalPlayer->ViewportClient ? LocalPlayer->ViewportClient->Viewport : nullptr;
	return !Viewport || !Viewport->IsForegroundWindow();
}
