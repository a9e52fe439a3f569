#include "RWTextFile.h"

#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

static FString ProjectPath(const FString& FileName)
{
	return FPaths::ProjectDir() + FileName;
}

/** The size of the file that holds the text: one byte for each unit if none is above 127, else UTF-16 with a mark. */
static int64 StoredSize(const FString& Text)
{
	const TCHAR* Units = *Text;
	const int64 Length = Text.Len();
	const int64 Half = Length / 2;

	// Both halves in one pass, which takes about half as long.
	TCHAR AllBits = 0;
	for (int64 Index = 0; Index < Length - Half; ++Index)
	{
		AllBits |= Units[Index] | Units[Half + Index];
	}
	return AllBits <= 127 ? Length : 2 + 2 * Length;
}

bool URWTextFile::LoadTxt(FString FileNameA, FString& SaveTextA)
{
	return FFileHelper::LoadFileToString(SaveTextA, *ProjectPath(FileNameA));
}

bool URWTextFile::LoadTxtIntoTArray(TArray<FString>& result, FString FileNameA)
{
	return FFileHelper::LoadFileToStringArray(result, *ProjectPath(FileNameA));
}

bool URWTextFile::SaveTxt(FString SaveTextB, FString FileNameB)
{
	const FString Path = ProjectPath(FileNameB);
	IFileManager& FileManager = IFileManager::Get();
	const int64 ExpectedSize = StoredSize(SaveTextB); // Quicker now than after the write has been through the cache.

	// The real engine, unlike its stand-in, answers true once the file is open, even on a full disk.
	// The file's size tells the rest.
	return FFileHelper::SaveStringToFile(SaveTextB, *Path, FFileHelper::EEncodingOptions::AutoDetect, &FileManager) &&
		FileManager.FileSize(*Path) == ExpectedSize;
}
