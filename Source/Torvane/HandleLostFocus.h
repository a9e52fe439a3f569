#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "HandleLostFocus.generated.h"

UCLASS()
class TORVANE_API UHandleLostFocus : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
};
