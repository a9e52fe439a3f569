#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "HandleLostFocus.generated.h"

class APlayerController;

UCLASS()
class TORVANE_API UHandleLostFocus : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Has the game's window lost the foreground? Player only selects the world, and the answer concerns that world's
	 * first local player: false if there is none, true if that player has no viewport.
	 */
	UFUNCTION(BlueprintPure, Category = "Viewport")
	static bool ViewportLostFocus(APlayerController* Player);
};
