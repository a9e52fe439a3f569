/*
 * Derives the engine's directories from the executable's path and keeps the project directory in
 * one static string.
 */
#include "Misc/Paths.h"

#include "Platform.h"

namespace
{
/** Of a path that came from the platform, in which only '/' separates. */
FString DirectoryOf(const std::u16string& Path)
{
	// Without a '/', rfind gives npos, npos + 1 wraps to 0, and the result is empty.
	return Path.substr(0, Path.rfind(u'/') + 1);
}

FString& KeptProjectDir()
{
	static FString Directory = FPaths::BaseDir() + TEXT("../../");
	return Directory;
}
}

FString FPaths::BaseDir()
{
	return DirectoryOf(GPlatform->ExecutablePath());
}

FString FPaths::ProjectDir()
{
	return KeptProjectDir();
}

void FPaths::SetProjectFilePath(const FString& Path)
{
	KeptProjectDir() = DirectoryOf(GPlatform->FullPath(Path.View()));
}

FString FPaths::GetBaseFilename(const FString& Path)
{
	const std::u16string_view Name = Path.View().substr(Path.View().find_last_of(u"/\\") + 1);
	// Only the last extension goes: "a/b.tar.gz" gives "b.tar".
	return FString(Name.substr(0, Name.rfind(u'.')));
}
