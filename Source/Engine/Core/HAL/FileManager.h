#pragma once

#include "CoreMinimal.h"
#include "Platform.h"

#include <set>

/** Opens files for the engine. Paths end at their first zero unit. */
class IFileManager
{
public:
	/** The engine's instance, made on first use. */
	static IFileManager& Get();

	/** Null if the file can't be opened. */
	std::unique_ptr<IFileHandle> CreateFileReader(const TCHAR* Path);

	/** Makes the missing directories, which stay whatever follows. Null, with the file unchanged, if it is refused. */
	std::unique_ptr<IFileHandle> CreateFileWriter(const TCHAR* Path);

	/** In bytes; -1 if there is no such file. */
	int64 FileSize(const TCHAR* Path);

	/** A mounted pak file is the set of its files' paths, under none of which anything can be saved. */
	void MountPak(const TArray<FString>& Paths);

private:
	std::set<std::u16string> PackagedPaths;
};
