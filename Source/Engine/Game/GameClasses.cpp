#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/EngineClass.h"

DEFINE_ENGINE_CLASS(UWorld, EnginePackageName, CLASS_None);
DEFINE_ENGINE_CLASS(ULevel, EnginePackageName, CLASS_None);
DEFINE_ENGINE_CLASS(APlayerController, EnginePackageName, CLASS_None);
DEFINE_ENGINE_CLASS(UPlayer, EnginePackageName, CLASS_None);
DEFINE_ENGINE_CLASS(ULocalPlayer, EnginePackageName, CLASS_None);
DEFINE_ENGINE_CLASS(UGameViewportClient, EnginePackageName, CLASS_None);
