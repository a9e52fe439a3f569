#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "CUDABlueprint.generated.h"

UCLASS()
class TORVANE_API UCUDABlueprint : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
};
