#include "Platform.h"
#include "Unicode.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace
{
std::string NativePath(std::u16string_view Path)
{
	std::string Native = ToUtf8(Path);
	std::ranges::replace(Native, '\\', '/');
	return Native;
}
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

void FPlatform::PrintLine(EStream Stream, std::u16string_view Text)
{
	const std::string Line = ToUtf8(Text) + '\n';
	std::fwrite(Line.data(), 1, Line.size(), Stream == EStream::Output ? stdout : stderr);
}

std::u16string FPlatform::ExecutablePath()
{
	return ToUtf16(std::filesystem::read_symlink("/proc/self/exe").native());
}

std::u16string FPlatform::FullPath(std::u16string_view Path)
{
	std::error_code Ignored;
	return ToUtf16((std::filesystem::current_path(Ignored) / NativePath(Path)).lexically_normal().native());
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
