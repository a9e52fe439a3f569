// Times each function against a plain way of doing the same work. The column "ratio" is our time over the other's.

#include "CUDABlueprint.h"
#include "Misc/Paths.h"
#include "Prose.h"
#include "RWTextFile.h"
#include "Unicode.h"

#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

using benchmark::DoNotOptimize;

namespace
{
// All the load and save benchmarks share this one file; each overwrites it before reading it.
const TCHAR* const FileName = TEXT("Benchmark.txt");

double Seconds(auto Work)
{
	const auto Start = std::chrono::steady_clock::now();
	Work();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

/** Runs the two in turns, so that whatever disturbs the machine disturbs both. The time shown is ours. */
void Compare(benchmark::State& State, auto Ours, auto Other)
{
	// The ratio is taken from the two sums, not from a mean of ratios, so one odd iteration weighs
	// only as much as its time.
	double OurTotal = 0;
	double OtherTotal = 0;
	for ([[maybe_unused]] const auto Iteration : State)
	{
		const double OurTime = Seconds(Ours);
		// Under UseManualTime the library counts only what is set here, which keeps the other
		// side's work out of the reported time.
		State.SetIterationTime(OurTime);
		OurTotal += OurTime;
		OtherTotal += Seconds(Other);
	}
	State.counters["ratio"] = OurTotal / OtherTotal;
}

// Neither Compare nor main catches the exception, so a failed check ends the run.
void Check(bool bCondition)
{
	if (!bCondition)
	{
		throw std::runtime_error("A benchmarked operation failed");
	}
}

// The other side

std::string FilePath()
{
	return ToUtf8((FPaths::ProjectDir() + FileName).View());
}

void WriteOnce(const std::string& Path, const std::string& Bytes)
{
	Check(std::ofstream(Path, std::ios::binary).write(Bytes.data(), std::ssize(Bytes)).good());
}

std::string ReadOnce(const std::string& Path)
{
	const int File = open(Path.c_str(), O_RDONLY);
	const auto Size = static_cast<std::size_t>(lseek(File, 0, SEEK_END));
	std::string Bytes;
	// pread starts at offset 0 wherever lseek left the position, and the count it returns becomes
	// the string's length. The room isn't zeroed first, which would cost time.
	Bytes.resize_and_overwrite(Size, [&](char* Start, std::size_t) { return pread(File, Start, Size, 0); });
	close(File);
	return Bytes;
}

std::u16string DecodeWithIcu(const std::string& Bytes)
{
	const auto Size = static_cast<int32>(Bytes.size());
	std::u16string Text;
	// One unit for each byte is room enough: a three-byte character gives one unit and a four-byte
	// one gives two.
	Text.resize_and_overwrite(Bytes.size(), [&](char16_t* Start, std::size_t) {
		UErrorCode Error = U_ZERO_ERROR;
		int32 Length = 0;
		u_strFromUTF8WithSub(Start, Size, &Length, Bytes.data(), Size, '?', nullptr, &Error);
		return Length;
	});
	return Text;
}

std::u16string CopyUtf16(const std::string& Bytes)
{
	// Skips the two bytes of the mark: 10 bytes are 5 units, of which 4 are text.
	return {reinterpret_cast<const char16_t*>(Bytes.data() + 2), Bytes.size() / 2 - 1};
}

/** About 1 MiB of French as a UTF-16 file. */
std::string Utf16File()
{
	// No unit of the French prose takes more than two bytes of UTF-8, so 1 MiB of it fills all
	// 524,288 units kept here. With the mark, the file has 1,048,578 bytes.
	const std::u16string Units = u'\uFEFF' + ToUtf16(MakeProse(French)).substr(0, 1 << 19);
	return {reinterpret_cast<const char*>(Units.data()), 2 * Units.size()};
}

// The comparisons

using FDecoder = std::u16string (*)(const std::string&);

void LoadTxt(benchmark::State& State, const std::string& Bytes, FDecoder Decode)
{
	const std::string Path = FilePath();
	WriteOnce(Path, Bytes);
	const auto Ours = [] {
		FString Text;
		Check(URWTextFile::LoadTxt(FileName, Text));
		return Text;
	};
	// Both sides must give the same text before either is timed, so the ratio compares equal work.
	Check(Ours() == Decode(Bytes));
	Compare(State, Ours, [&] { DoNotOptimize(Decode(ReadOnce(Path))); });
}

void LoadTxtIntoTArray(benchmark::State& State, const std::string& Bytes)
{
	const std::string Path = FilePath();
	WriteOnce(Path, Bytes);
	const auto Ours = [] {
		TArray<FString> Lines;
		Check(URWTextFile::LoadTxtIntoTArray(Lines, FileName));
		return Lines;
	};
	const auto Other = [&] {
		std::ifstream File(Path, std::ios::binary);
		TArray<FString> Lines;
		// getline drops the '\n' and gives no empty line after a final one. The prose has no '\r',
		// so nothing else needs stripping.
		for (std::string Line; std::getline(File, Line);)
		{
			Lines.Add(DecodeWithIcu(Line));
		}
		return Lines;
	};
	Check(Ours() == Other());
	Compare(State, Ours, Other);
}

/** Our time includes the copy of the text that passing it by value makes. */
void SaveTxt(benchmark::State& State, const std::string& Bytes, FDecoder Decode)
{
	const std::string Path = FilePath();
	const FString Text = Decode(Bytes);
	const auto Ours = [&] { Check(URWTextFile::SaveTxt(Text, FileName)); };
	Ours();
	// Bytes must be exactly what SaveTxt writes for this text, so a new case needs its input in
	// that encoding.
	Check(ReadOnce(Path) == Bytes);
	Compare(State, Ours, [&] { WriteOnce(Path, Bytes); });
}

/** A thousand calls at a time, against four calls of snprintf for each sum. */
void CUDA_MAT4X4(benchmark::State& State, float Step)
{
	FMatrix Matrix;
	for (int Index = 0; Index < 16; ++Index)
	{
		// A step of 1 gives -5 to 10, so the sums run from -10 to 20 and include a zero.
		Matrix.M[Index / 4][Index % 4] = Step * static_cast<float>(Index - 5);
	}
	const auto Other = [&] {
		char Text[256];
		char* End = Text;
		for (const auto& Row : Matrix.M)
		{
			// A row takes at most 4 * 12 + 6 = 54 characters and a zero, which fits in 64; the
			// next row overwrites that zero.
			End += std::snprintf(End, 64, "[%g %g %g %g] ", 2 * Row[0], 2 * Row[1], 2 * Row[2], 2 * Row[3]);
		}
		return std::string(Text, End);
	};
	const auto Ours = [&] { return UCUDABlueprint::CUDA_MAT4X4(Matrix, Matrix); };
	const auto Repeated = [](auto Work) {
		return [Work] {
			// One call is too short to time well. Microseconds for a thousand calls also read as
			// nanoseconds for one.
			for (int Count = 0; Count < 1000; ++Count)
			{
				DoNotOptimize(Work());
			}
		};
	};
	Check(Ours() == ToUtf16(Other()));
	Compare(State, Repeated(Ours), Repeated(Other));
}
}

#define COMPARISON(...) BENCHMARK_CAPTURE(__VA_ARGS__)->UseManualTime()->Unit(benchmark::kMicrosecond)

COMPARISON(LoadTxt, English, MakeProse(English), DecodeWithIcu);
COMPARISON(LoadTxt, French, MakeProse(French), DecodeWithIcu);
COMPARISON(LoadTxt, Russian, MakeProse(Russian), DecodeWithIcu);
COMPARISON(LoadTxt, Japanese, MakeProse(Japanese), DecodeWithIcu);
COMPARISON(LoadTxt, Utf16, Utf16File(), CopyUtf16);
COMPARISON(LoadTxtIntoTArray, English, MakeProse(English));
COMPARISON(LoadTxtIntoTArray, Russian, MakeProse(Russian));
COMPARISON(SaveTxt, OneByte, MakeProse(English), DecodeWithIcu);
COMPARISON(SaveTxt, Utf16, Utf16File(), CopyUtf16);
COMPARISON(CUDA_MAT4X4, Whole, 1.0F);
COMPARISON(CUDA_MAT4X4, Fractions, 3.14159F);

int main(int Count, char** Values)
{
	// The heap keeps what is freed: page faults on fresh memory would drown the differences.
	mallopt(M_MMAP_MAX, 0);
	// With trimming off and no separate mappings, a freed buffer of a MiB stays in the heap, and
	// the next iteration reuses its pages.
	mallopt(M_TRIM_THRESHOLD, -1);

	// This must come before the benchmarks run, since FilePath builds on the project directory. It
	// makes that the executable's own directory.
	FPaths::SetProjectFilePath(FPaths::BaseDir() + TEXT("Mirefall.uproject"));
	benchmark::Initialize(&Count, Values);
	benchmark::RunSpecifiedBenchmarks();
	std::filesystem::remove(FilePath());
}
