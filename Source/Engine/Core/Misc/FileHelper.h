#pragma once

#include "CoreMinimal.h"
#include "HAL/FileManager.h"

/** Whole text files. Of each operation's options the layer has only the value that asks for nothing special. */
struct FFileHelper
{
	enum class EHashOptions
	{
		None
	};

	enum class EEncodingOptions
	{
		AutoDetect
	};

	/** False, with Result unchanged, if the file can't be opened or read, or has 2 GiB or more. */
	static bool LoadFileToString(FString& Result, const TCHAR* Path, EHashOptions Options = EHashOptions::None);

	/** False, with Result empty, whenever LoadFileToString would fail. */
	static bool LoadFileToStringArray(
		TArray<FString>& Result, const TCHAR* Path, EHashOptions Options = EHashOptions::None);

	/** Replaces the file in place. True only if opening, writing and closing all succeeded. */
	static bool SaveStringToFile(const FString& Text, const TCHAR* Path,
		EEncodingOptions Encoding = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(),
		uint32 WriteFlags = 0);
};
