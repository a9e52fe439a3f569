#pragma once

#include "Containers/UnrealString.h"

struct FPaths
{
	/** The executable's directory, ending in '/'. */
	static FString BaseDir();

	/** Ends in '/'. It is "../../" from the executable until a project file is given. */
	static FString ProjectDir();

	/** Makes the file's directory the project directory. A relative path is resolved now, once. */
	static void SetProjectFilePath(const FString& Path);

	/** The last level of the path, without its extension. */
	static FString GetBaseFilename(const FString& Path);
};
