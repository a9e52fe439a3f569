/*
 * Loads and saves whole text files, leaving the bytes to the file manager and the encoding to
 * DecodeText and WriteText.
 */
#include "Misc/FileHelper.h"

#include "Misc/TextFormat.h"

#include <limits>

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Path, EHashOptions)
{
	const auto File = IFileManager::Get().CreateFileReader(Path);
	// A file that didn't open gets -1 too, so one test covers every refusal.
	const int64 Size = File ? File->Size() : -1;
	if (Size < 0 || Size > std::numeric_limits<int32>::max())
	{
		return false;
	}

	const auto Buffer = std::make_unique_for_overwrite<uint8[]>(static_cast<std::size_t>(Size));
	const std::span Bytes(Buffer.get(), static_cast<std::size_t>(Size));
	if (!File->Read(Bytes) || !File->Close())
	{
		return false;
	}

	Result.Empty(); // First, so that the old text and the new are never in memory together.
	Result = DecodeText(Bytes);
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Path, EHashOptions Options)
{
	// Emptied before the load, so that a failure can't leave old lines behind.
	Result.Empty();
	FString Text;
	if (!LoadFileToString(Text, Path, Options))
	{
		return false;
	}
	CutIntoLines(Text, Result);
	return true;
}

bool FFileHelper::SaveStringToFile(
	const FString& Text, const TCHAR* Path, EEncodingOptions, IFileManager* FileManager, uint32)
{
	const auto File = FileManager->CreateFileWriter(Path);
	// The order matters: nothing is written without a file, and Close reports last.
	return File && WriteText(Text, *File) && File->Close();
}
