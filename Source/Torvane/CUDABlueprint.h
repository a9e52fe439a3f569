#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "CUDABlueprint.generated.h"

UCLASS()
class TORVANE_API UCUDABlueprint : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The element-wise sum as text, a bracketed group for each row. Despite the name it uses no GPU. */
	UFUNCTION(BlueprintCallable, Category = "Math")
	static FString CUDA_MAT4X4(FMatrix Matrix_Left, FMatrix Matrix_Right);
};
