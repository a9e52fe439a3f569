#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "GamepadDetection.generated.h"

UCLASS()
class TORVANE_API UGamepadDetection : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Is a gamepad attached, as the engine last saw it? */
	UFUNCTION(BlueprintCallable, Category = "Input")
	static bool IsGamePadConnected();
};
