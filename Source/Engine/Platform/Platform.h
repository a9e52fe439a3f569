#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class EStream
{
	Output,
	Error
};

/**
 * The operating system. Each platform's folder defines these operations; a test derives from the class to put its own
 * answers in. Both '/' and '\' separate the levels of a path that is passed in; a path that comes back uses '/'.
 */
class FPlatform
{
public:
	virtual ~FPlatform() = default;

	/** The arguments behind the program's name, given what main was given. */
	std::vector<std::u16string> Arguments(int Count, char** Values);

	/** Writes the text and a line feed as UTF-8. */
	virtual void PrintLine(EStream Stream, std::u16string_view Text);

	/** The full path of the running program. */
	std::u16string ExecutablePath();

	/** The path taken from the working directory, without "." and ".." levels. It needn't exist. */
	std::u16string FullPath(std::u16string_view Path);

	/** On failure the working directory stays what it was. */
	void SetWorkingDirectory(std::u16string_view Path);

	virtual bool IsDirectory(std::u16string_view Path);
};

/** Never null, not even during static initialization. */
extern constinit FPlatform* GPlatform;
