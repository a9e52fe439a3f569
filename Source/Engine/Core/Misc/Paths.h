#pragma once

#include "Containers/UnrealString.h"

struct FPaths
{
	/** The executable's directory, ending in '/'; empty if the executable's path can't be read. */
	static FString BaseDir();

	/** Ends in '/'. It is "../../" from the executable until a project file is given. */
	static FString ProjectDir();

	/**
	 * Makes the file's directory the project directory. A relative path is resolved now, once; if it can't be, the
	 * project directory is empty.
	 */
	static void SetProjectFilePath(const FString& Path);

	/** The last level of the path, without its extension. */
	static FString GetBaseFilename(const FString& Path);
};
