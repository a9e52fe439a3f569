/*
 * Builds a small game and joins its parts by hand: the controller leads to the player, the
 * viewport client and the viewport, and the level to its world. The members are created in the
 * order of their declarations, then the constructor's body links them. The destructor's body shuts
 * Slate down while they all still exist.
 */
#pragma once

#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "Slate/SceneViewport.h"
#include "UObject/Class.h"

/** What a running game has: a world, a local player, a viewport in a window, and input that has been polled. */
struct FGame
{
	FGame()
	{
		Level->OwningWorld = World.get();
		World->PlayerControllers.push_back(Controller);
		Controller->Player = Player.get();
		Player->ViewportClient = ViewportClient.get();
		ViewportClient->Viewport = &Viewport;

		Viewport.ViewportWidget = Window->Children.emplace_back(std::make_shared<SWidget>());
		Window->NativeWindow = GPlatform->OpenWindow(u"Mirefall");
		FSlateApplication::Create().Windows.push_back(Window);
		/* Until this poll no slot counts as connected and no additional device exists. */
		FSlateApplication::GetPlatformApplication()->PollGameDeviceState();
	}

	/* ViewportClient points at the Viewport inside this object, so a copy would still refer to the
	   original's. */
	FGame(const FGame&) = delete;
	FGame& operator=(const FGame&) = delete;
	~FGame() { FSlateApplication::Shutdown(); }

	std::shared_ptr<UWorld> World = NewObject<UWorld>();
	std::shared_ptr<ULevel> Level = NewObject<ULevel>(World.get());
	std::shared_ptr<APlayerController> Controller = NewObject<APlayerController>(Level.get());
	std::shared_ptr<ULocalPlayer> Player = NewObject<ULocalPlayer>();
	std::shared_ptr<UGameViewportClient> ViewportClient = NewObject<UGameViewportClient>();
	std::shared_ptr<SWindow> Window = std::make_shared<SWindow>();
	FSceneViewport Viewport;
};
