#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "RWTextFile.generated.h"

UCLASS()
class TORVANE_API URWTextFile : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Not reflected, and left empty by every function. */
	TArray<FString> StringArray;
};
