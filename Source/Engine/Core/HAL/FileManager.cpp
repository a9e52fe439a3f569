/*
 * Opens files through GPlatform and refuses to write those that belong to a mounted pak. MountPak
 * and CreateFileWriter compare paths in the same canonical form.
 */
#include "HAL/FileManager.h"

namespace
{
/** The same for every spelling of a path. */
std::u16string Canonical(std::u16string_view Path)
{
	return GPlatform->FoldCase(GPlatform->FullPath(Path));
}

void MakeDirectoriesOf(std::u16string_view Path)
{
	// "a/b/c.txt" makes "a", then "a/b". Starting at 1 skips a leading slash.
	for (std::size_t End = 1; End < Path.size(); ++End)
	{
		if (Path[End] == u'/' || Path[End] == u'\\')
		{
			GPlatform->MakeDirectory(Path.substr(0, End));
		}
	}
}
}

IFileManager& IFileManager::Get()
{
	static IFileManager Manager;
	return Manager;
}

std::unique_ptr<IFileHandle> IFileManager::CreateFileReader(const TCHAR* Path)
{
	return GPlatform->OpenRead(Path);
}

std::unique_ptr<IFileHandle> IFileManager::CreateFileWriter(const TCHAR* Path)
{
	MakeDirectoriesOf(Path);
	// Testing for an empty set first spares resolving the path when nothing is mounted.
	const bool bPackaged = !PackagedPaths.empty() && PackagedPaths.contains(Canonical(Path));
	return bPackaged ? nullptr : GPlatform->OpenWrite(Path);
}

int64 IFileManager::FileSize(const TCHAR* Path)
{
	return GPlatform->FileSize(Path);
}

void IFileManager::MountPak(const TArray<FString>& Paths)
{
	for (const FString& Path : Paths)
	{
		PackagedPaths.insert(Canonical(*Path));
	}
}
