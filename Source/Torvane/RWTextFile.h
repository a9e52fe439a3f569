#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "RWTextFile.generated.h"

/**
 * Text files. A file name is appended to the project directory as it stands, so ".." reaches outside of it: never pass
 * on a name from an untrusted source.
 */
UCLASS()
class TORVANE_API URWTextFile : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Loads the whole file. On failure SaveTextA keeps what it held. */
	UFUNCTION(BlueprintPure, Category = "Text Files")
	static bool LoadTxt(FString FileNameA, FString& SaveTextA);

	/** Loads the file's lines, without their line breaks. On failure result is empty. */
	UFUNCTION(BlueprintPure, Category = "Text Files")
	static bool LoadTxtIntoTArray(TArray<FString>& result, FString FileNameA);

	/**
	 * Replaces the file, making missing directories. True only if the whole text reached it.
	 * Being pure, it runs each time that a graph reads its result, and not at all if none does.
	 */
	UFUNCTION(BlueprintPure, Category = "Text Files")
	static bool SaveTxt(FString SaveTextB, FString FileNameB);

	/** Not reflected, and left empty by every function. */
	TArray<FString> StringArray;
};
