/*
 * Carries out the platform operations through Win32. Paths go in through Wide, and the full ones
 * come back through ReceivePath with '/' as separator. Open files are FWindowsFile objects, which
 * OpenRead and OpenWrite hand out only after their checks; one that fails them is closed by its
 * destructor.
 */
#include "Platform.h"
#include "Unicode.h"

#include <algorithm>
#include <utility>

#include <windows.h>

#include <shellapi.h>
#include <xinput.h>

namespace
{
// A wchar_t has 16 bits on Windows, so the units are copied one for one, unpaired surrogates
// included.
std::wstring Wide(std::u16string_view Text)
{
	return {Text.begin(), Text.end()};
}

/** Has a Win32 call write a path into a buffer that holds the longest there is. Empty if the call fails. */
std::u16string ReceivePath(auto Call)
{
	constexpr DWORD Room = 32768;
	const auto Buffer = std::make_unique_for_overwrite<wchar_t[]>(Room);
	const DWORD Length = Call(Buffer.get(), Room);
	// On success both calls used here return the length without the closing zero, which is less
	// than Room. Failure gives 0, and a buffer too small gives Room or more, so either leaves the
	// path empty.
	std::u16string Path(Buffer.get(), Buffer.get() + (Length < Room ? Length : 0));
	std::ranges::replace(Path, u'\\', u'/');
	return Path;
}

bool HasAttribute(std::u16string_view Path, DWORD Attribute)
{
	const DWORD Attributes = GetFileAttributesW(Wide(Path).c_str());
	// The failure value has all bits set, so without the first test a missing path would seem to
	// have every attribute.
	return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & Attribute) != 0;
}

// Serves ReadFile, WriteFile and WriteConsoleW, whose parameters line up. Count is in elements of
// the span: bytes for files, UTF-16 units for the console.
bool TransferAll(auto Transfer, HANDLE Handle, auto Bytes)
{
	while (!Bytes.empty())
	{
		// A DWORD can't hold every size, so a span of 5 GiB goes in five calls or more.
		const auto Wanted = static_cast<DWORD>(std::min<std::size_t>(Bytes.size(), 1 << 30));
		DWORD Count = 0;
		// At the end of a file ReadFile succeeds with a count of 0; without this test the loop
		// would never end.
		if (!Transfer(Handle, Bytes.data(), Wanted, &Count, nullptr) || Count == 0)
		{
			return false;
		}
		Bytes = Bytes.subspan(Count);
	}
	return true;
}

class FWindowsFile final : public IFileHandle
{
public:
	FWindowsFile(std::u16string_view Path, DWORD Access, DWORD Sharing, DWORD Disposition)
		: Handle(CreateFileW(Wide(Path).c_str(), Access, Sharing, nullptr, Disposition, FILE_ATTRIBUTE_NORMAL, nullptr))
	{
	}

	~FWindowsFile() override { Close(); }

	/** Names such as "NUL" open a device, in any directory. */
	bool IsRegular() const { return Handle != INVALID_HANDLE_VALUE && GetFileType(Handle) == FILE_TYPE_DISK; }

	// Cuts at the file position, which is 0 only until something is read or written, so this has
	// to come first.
	bool MakeEmpty() const { return SetEndOfFile(Handle); }

	std::int64_t Size() override
	{
		LARGE_INTEGER Bytes;
		return GetFileSizeEx(Handle, &Bytes) ? Bytes.QuadPart : -1;
	}

	bool Read(std::span<std::uint8_t> Buffer) override { return TransferAll(ReadFile, Handle, Buffer); }
	bool Write(std::span<const std::byte> Bytes) override { return TransferAll(WriteFile, Handle, Bytes); }

	bool Close() override
	{
		// The handle is forgotten before the result is known, so a second Close, such as the
		// destructor's, returns false and can't close a handle that has since been given to
		// something else.
		return Handle != INVALID_HANDLE_VALUE && CloseHandle(std::exchange(Handle, INVALID_HANDLE_VALUE));
	}

private:
	HANDLE Handle;
};
}

std::vector<std::u16string> FPlatform::Arguments(int, char**)
{
	// What main gets has passed through the system's code page, which loses characters.
	int Count = 0;
	wchar_t** Values = CommandLineToArgvW(GetCommandLineW(), &Count);
	std::vector<std::u16string> Result;
	for (int Index = 1; Index < Count; ++Index)
	{
		const std::wstring_view Value = Values[Index];
		Result.emplace_back(Value.begin(), Value.end());
	}
	// One block holds the array and its strings, so it is freed only after they are copied.
	LocalFree(Values);
	return Result;
}

bool FPlatform::PrintLine(EStream Stream, std::u16string_view Text)
{
	const HANDLE Handle = GetStdHandle(Stream == EStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);

	// A console would read UTF-8 in its own code page, so it gets the characters themselves.
	if (DWORD Ignored = 0; GetConsoleMode(Handle, &Ignored))
	{
		const std::wstring Line = Wide(Text) + L'\n';
		return TransferAll(WriteConsoleW, Handle, std::span(Line));
	}
	const std::string Line = ToUtf8(Text) + '\n';
	// Reached when the stream is redirected, for instance to a file or a pipe.
	return TransferAll(WriteFile, Handle, std::span(Line));
}

std::u16string FPlatform::ExecutablePath()
{
	return ReceivePath([](wchar_t* Buffer, DWORD Room) { return GetModuleFileNameW(nullptr, Buffer, Room); });
}

std::u16string FPlatform::FullPath(std::u16string_view Path)
{
	return ReceivePath(
		[&](wchar_t* Buffer, DWORD Room) { return GetFullPathNameW(Wide(Path).c_str(), Room, Buffer, nullptr); });
}

std::u16string FPlatform::FoldCase(std::u16string_view Path)
{
	std::wstring Folded = Wide(Path);
	CharUpperBuffW(Folded.data(), static_cast<DWORD>(Folded.size()));
	return {Folded.begin(), Folded.end()};
}

void FPlatform::SetWorkingDirectory(std::u16string_view Path)
{
	SetCurrentDirectoryW(Wide(Path).c_str());
}

bool FPlatform::IsDirectory(std::u16string_view Path)
{
	return HasAttribute(Path, FILE_ATTRIBUTE_DIRECTORY);
}

void FPlatform::MakeDirectory(std::u16string_view Path)
{
	CreateDirectoryW(Wide(Path).c_str(), nullptr);
}

std::int64_t FPlatform::FileSize(std::u16string_view Path)
{
	// Through a handle, since a symbolic link's attributes give the size of the link. This access disturbs nobody.
	FWindowsFile File(
		Path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
	// A directory gives -1 too, since CreateFileW doesn't open one without
	// FILE_FLAG_BACKUP_SEMANTICS.
	return File.IsRegular() ? File.Size() : -1;
}

std::unique_ptr<IFileHandle> FPlatform::OpenRead(std::u16string_view Path)
{
	auto File = std::make_unique<FWindowsFile>(Path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
	return File->IsRegular() ? std::move(File) : nullptr;
}

std::unique_ptr<IFileHandle> FPlatform::OpenWrite(std::u16string_view Path)
{
	// Windows refuses a read-only file by itself, but Wine doesn't when it runs as root.
	if (HasAttribute(Path, FILE_ATTRIBUTE_READONLY))
	{
		return nullptr;
	}
	// OPEN_ALWAYS keeps the contents, where CREATE_ALWAYS would cut them on opening. Sharing of 0
	// makes the call fail if the file is already open for reading or writing, so MakeEmpty runs
	// only once the file is ours alone.
	auto File = std::make_unique<FWindowsFile>(Path, GENERIC_WRITE, 0, OPEN_ALWAYS);
	return File->IsRegular() && File->MakeEmpty() ? std::move(File) : nullptr;
}

bool FPlatform::IsControllerConnected(unsigned Slot)
{
	XINPUT_STATE State;
	return XInputGetState(Slot, &State) == ERROR_SUCCESS;
}

FNativeWindow FPlatform::OpenWindow(std::u16string_view Title)
{
	WNDCLASSW Class{};
	Class.lpfnWndProc = DefWindowProcW;
	Class.hInstance = GetModuleHandleW(nullptr);
	Class.lpszClassName = L"GameWindow";
	RegisterClassW(&Class); // Fails harmlessly from the second window on.

	const HWND Window = CreateWindowExW(0, Class.lpszClassName, Wide(Title).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
		CW_USEDEFAULT, CW_USEDEFAULT, 640, 360, nullptr, nullptr, Class.hInstance, nullptr);
	if (!Window)
	{
		// Returned separately because a shared_ptr built with a deleter calls it even for a null
		// pointer.
		return nullptr;
	}
	SetForegroundWindow(Window);
	// DestroyWindow works only on the thread that created the window, so the last copy must go
	// there.
	return {Window, DestroyWindow};
}

const void* FPlatform::ForegroundWindow()
{
	return GetForegroundWindow();
}
