#include "Platform.h"
#include "Unicode.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string NativePath(std::u16string_view Path)
{
	std::string Native = ToUtf8(Path);
	std::ranges::replace(Native, '\\', '/');
	return Native;
}

class FLinuxFile final : public IFileHandle
{
public:
	/** O_NONBLOCK keeps the opening of a pipe from waiting for its other end, and means nothing to a regular file. */
	FLinuxFile(std::u16string_view Path, int Flags)
		: Descriptor(open(NativePath(Path).c_str(), Flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666))
	{
	}

	~FLinuxFile() override { Close(); }

	/** False unless a regular file is open and the lock is free. */
	bool Lock(int Kind) const { return S_ISREG(Mode()) && flock(Descriptor, Kind | LOCK_NB) == 0; }

	/** The kernel lets root write whatever the mode says, so the mode is read here. */
	bool IsReadOnly() const { return (Mode() & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

	/** Cutting a file makes some file systems flush it on closing, which a new one can do without. */
	bool MakeEmpty() { return Size() == 0 || ftruncate(Descriptor, 0) == 0; }

	std::int64_t Size() override
	{
		struct stat Status;
		return fstat(Descriptor, &Status) == 0 ? Status.st_size : -1;
	}

	bool Read(std::span<std::uint8_t> Buffer) override { return TransferAll(read, Buffer); }
	bool Write(std::span<const std::byte> Bytes) override { return TransferAll(write, Bytes); }
	bool Close() override { return Descriptor >= 0 && close(std::exchange(Descriptor, -1)) == 0; }

private:
	mode_t Mode() const
	{
		struct stat Status;
		return Descriptor >= 0 && fstat(Descriptor, &Status) == 0 ? Status.st_mode : 0;
	}

	bool TransferAll(auto Transfer, auto Bytes) const
	{
		while (!Bytes.empty())
		{
			const ssize_t Count = Transfer(Descriptor, Bytes.data(), Bytes.size());
			if (Count > 0)
			{
				Bytes = Bytes.subspan(static_cast<std::size_t>(Count));
			}
			else if (Count == 0 || errno != EINTR)
			{
				return false;
			}
		}
		return true;
	}

	int Descriptor;
};
}

std::vector<std::u16string> FPlatform::Arguments(int Count, char** Values)
{
	std::vector<std::u16string> Result;
	for (int Index = 1; Index < Count; ++Index)
	{
		Result.push_back(ToUtf16(Values[Index]));
	}
	return Result;
}

bool FPlatform::PrintLine(EStream Stream, std::u16string_view Text)
{
	const std::string Line = ToUtf8(Text) + '\n';
	std::FILE* File = Stream == EStream::Output ? stdout : stderr;
	return std::fwrite(Line.data(), 1, Line.size(), File) == Line.size() && std::fflush(File) == 0;
}

std::u16string FPlatform::ExecutablePath()
{
	std::error_code Ignored;
	return ToUtf16(std::filesystem::read_symlink("/proc/self/exe", Ignored).native());
}

std::u16string FPlatform::FullPath(std::u16string_view Path)
{
	std::error_code Error;
	const std::filesystem::path Full = std::filesystem::absolute(NativePath(Path), Error);
	return Error ? u"" : ToUtf16(Full.lexically_normal().native());
}

std::u16string FPlatform::FoldCase(std::u16string_view Path)
{
	// The process's own locale usually knows A to Z only.
	static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
	std::u16string Folded(Path);
	for (char16_t& Unit : Folded)
	{
		Unit = static_cast<char16_t>(Unicode ? towupper_l(Unit, Unicode) : std::towupper(Unit));
	}
	return Folded;
}

void FPlatform::SetWorkingDirectory(std::u16string_view Path)
{
	std::error_code Ignored;
	std::filesystem::current_path(NativePath(Path), Ignored);
}

bool FPlatform::IsDirectory(std::u16string_view Path)
{
	std::error_code Ignored;
	return std::filesystem::is_directory(NativePath(Path), Ignored);
}

void FPlatform::MakeDirectory(std::u16string_view Path)
{
	mkdir(NativePath(Path).c_str(), 0777);
}

std::int64_t FPlatform::FileSize(std::u16string_view Path)
{
	struct stat Status;
	return stat(NativePath(Path).c_str(), &Status) == 0 && S_ISREG(Status.st_mode) ? Status.st_size : -1;
}

std::unique_ptr<IFileHandle> FPlatform::OpenRead(std::u16string_view Path)
{
	auto File = std::make_unique<FLinuxFile>(Path, O_RDONLY);
	return File->Lock(LOCK_SH) ? std::move(File) : nullptr;
}

std::unique_ptr<IFileHandle> FPlatform::OpenWrite(std::u16string_view Path)
{
	// Not O_TRUNC: the file is cut only once nothing can refuse the save any more.
	auto File = std::make_unique<FLinuxFile>(Path, O_WRONLY | O_CREAT);
	return !File->IsReadOnly() && File->Lock(LOCK_EX) && File->MakeEmpty() ? std::move(File) : nullptr;
}

// On Linux the game is headless.

bool FPlatform::IsControllerConnected(unsigned)
{
	return false;
}

FNativeWindow FPlatform::OpenWindow(std::u16string_view)
{
	return nullptr;
}

const void* FPlatform::ForegroundWindow()
{
	return nullptr;
}
