#include "Misc/Paths.h"

#include "Platform.h"

namespace
{
/** Where the path's last level starts; 0 if there is no separator. */
std::size_t LastLevel(std::u16string_view Path)
{
	return Path.find_last_of(u"/\\") + 1;
}

FString DirectoryOf(const std::u16string& Path)
{
	return Path.substr(0, LastLevel(Path));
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
	const std::u16string_view Name = Path.View().substr(LastLevel(Path.View()));
	return FString(Name.substr(0, Name.rfind(u'.')));
}
