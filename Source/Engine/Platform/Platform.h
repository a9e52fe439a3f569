#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class EStream
{
	Output,
	Error
};

/** Holds a window's handle, and closes the window when the last copy goes. */
using FNativeWindow = std::shared_ptr<void>;

/** An open file. Destroying it closes it, if Close hasn't. */
class IFileHandle
{
public:
	virtual ~IFileHandle() = default;

	/** In bytes; -1 on failure. */
	virtual std::int64_t Size() = 0;

	/** True only if the whole buffer was filled. */
	virtual bool Read(std::span<std::uint8_t> Buffer) = 0;

	/** True only if every byte was written. */
	virtual bool Write(std::span<const std::byte> Bytes) = 0;

	/** The file is closed whatever the answer. */
	virtual bool Close() = 0;
};

/**
 * The operating system. Each platform's folder defines these operations; a test derives from the class to put its own
 * answers in. Both '/' and '\' separate the levels of a path that is passed in; a path that comes back uses '/',
 * so a '\' in it is part of a real name, and the path would mean another place if it were passed in again.
 */
class FPlatform
{
public:
	virtual ~FPlatform() = default;

	/** The arguments behind the program's name, given what main was given. */
	std::vector<std::u16string> Arguments(int Count, char** Values);

	/** Writes the text and a line feed as UTF-8. True only if all of it was written. */
	virtual bool PrintLine(EStream Stream, std::u16string_view Text);

	/** The full path of the running program; empty if it can't be read. */
	virtual std::u16string ExecutablePath();

	/**
	 * The path taken from the working directory, without "." and ".." levels. It needn't exist. Empty on failure, as
	 * for a relative path when the working directory has been deleted.
	 */
	std::u16string FullPath(std::u16string_view Path);

	/** The path in upper case, in every script: the form in which Windows compares names. */
	std::u16string FoldCase(std::u16string_view Path);

	/** On failure the working directory stays what it was. */
	void SetWorkingDirectory(std::u16string_view Path);

	virtual bool IsDirectory(std::u16string_view Path);

	/** Makes one level. A failure shows only when something is opened there. */
	void MakeDirectory(std::u16string_view Path);

	/** In bytes; -1 if the path names no regular file. */
	std::int64_t FileSize(std::u16string_view Path);

	/** Opens a regular file and shares it with readers only. Null if it can't; never waits. */
	virtual std::unique_ptr<IFileHandle> OpenRead(std::u16string_view Path);

	/**
	 * Creates or empties a regular file and shares it with nobody. Null if it can't, as when the file is read-only or
	 * in use, and then the file is unchanged; never waits.
	 */
	virtual std::unique_ptr<IFileHandle> OpenWrite(std::u16string_view Path);

	/** Asks about one of the slots 0 to 3, now. */
	virtual bool IsControllerConnected(unsigned Slot);

	/** Shows a new window and asks for the foreground. Null where no window can be opened. */
	virtual FNativeWindow OpenWindow(std::u16string_view Title);

	/** The handle of the foreground window, whichever program owns it; null if there is none. */
	virtual const void* ForegroundWindow();
};

/** Never null, not even during static initialization. */
extern constinit FPlatform* GPlatform;
