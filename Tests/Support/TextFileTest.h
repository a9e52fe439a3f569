/*
 * Lets tests call the text file functions as a graph would, against a real directory, and make the
 * disk misbehave on demand. The fixture points the project path into a fresh directory; loads and
 * saves go through script frames, while Put and Get reach the same files through the standard
 * library, as an independent check. A faulty disk replaces the global platform while it lives and
 * wraps the files it opens, passing the work on to the real ones except for the chosen fault.
 */
#pragma once

#include "Support/Support.h"

#include "Misc/Paths.h"
#include "RWTextFile.h"

#include <filesystem>
#include <fstream>
#include <random>

using namespace std::string_literals;

/** Gives each test an empty project directory on disk, and calls the three functions through frames. */
class FTextFileTest : public testing::Test
{
protected:
	/** The result, and the output after the call. */
	using FText = std::pair<bool, FString>;
	using FLines = std::pair<bool, TArray<FString>>;

	/** What the output holds before each load. */
	static constexpr const TCHAR* Previous = TEXT("previous");

	FTextFileTest()
	{
		std::filesystem::create_directories(Directory);
		FPaths::SetProjectFilePath((Directory / "Mirefall.uproject").u16string());
	}

	/* Directory is the Project folder inside a randomly named one, so removing its parent takes
	   both. */
	~FTextFileTest() override { std::filesystem::remove_all(Directory.parent_path()); }

	/* The 1 is the output's position among the function's properties, after the name at 0. */
	static FText Load(const FString& Name) { return Call<FString>("LoadTxt", {Name, FString(Previous)}, 1); }

	static FLines LoadLines(const FString& Name)
	{
		/* Here the output comes first, at 0, and the name follows it. */
		return Call<TArray<FString>>("LoadTxtIntoTArray", {TArray<FString>{Previous}, Name}, 0);
	}

	static bool Save(const FString& Text, const FString& Name) { return Call<bool>("SaveTxt", {Text, Name}, 2).first; }

	void Put(const std::filesystem::path& Name, const std::string& Bytes) const
	{
		ASSERT_TRUE(std::ofstream(Directory / Name, std::ios::binary) << Bytes);
	}

	std::string Get(const std::filesystem::path& Name) const
	{
		std::ifstream File(Directory / Name, std::ios::binary);
		EXPECT_TRUE(File) << Name;
		return {std::istreambuf_iterator(File), {}};
	}

	const std::filesystem::path Directory =
		std::filesystem::temp_directory_path() / ("Torvane" + std::to_string(std::random_device()())) / "Project";

private:
	/* Output indexes the function's properties, and T must be the type held there, or std::get
	   throws. */
	template <class T>
	static std::pair<bool, T> Call(FName Function, std::initializer_list<FValue> Arguments, std::size_t Output)
	{
		FScriptCall Node = MakeCall(URWTextFile::StaticClass(), Function, Arguments);
		Node.Execute();
		return {std::get<bool>(Node.GetResult()), std::get<T>(Node[*Node.GetFunction().Properties[Output]])};
	}
};

/** A real file that misbehaves in one way. */
class FFaultyFile final : public IFileHandle
{
public:
	enum class EFault
	{
		ClaimsOneByteMore,
		LosesBytesSilently,
		FailsToClose
	};

	FFaultyFile(std::unique_ptr<IFileHandle> InFile, EFault InFault, std::size_t InRoom)
		: File(std::move(InFile)), Fault(InFault), Room(InRoom)
	{
	}

	/* The comparison adds 1 under this fault and 0 otherwise, so a 4-byte file claims 5. */
	std::int64_t Size() override { return File->Size() + (Fault == EFault::ClaimsOneByteMore); }
	bool Read(std::span<std::uint8_t> Buffer) override { return File->Read(Buffer); }
	/* The real file is closed first, even when failure is then reported. */
	bool Close() override { return File->Close() && Fault != EFault::FailsToClose; }

	bool Write(std::span<const std::byte> Bytes) override
	{
		if (Fault == EFault::LosesBytesSilently)
		{
			/* With a Room of 3, a write of 5 bytes passes on 3 and leaves 0, so later writes pass
			   on nothing, yet the caller only sees the result of the shortened write. */
			Bytes = Bytes.first(std::min(Bytes.size(), Room));
			Room -= Bytes.size();
		}
		return File->Write(Bytes);
	}

private:
	std::unique_ptr<IFileHandle> File;
	EFault Fault;
	std::size_t Room;
};

/** While it lives, every file that the engine opens has the fault. Room is how many bytes a lossy one keeps. */
class FFaultyDisk final : public FScopedPlatform
{
public:
	explicit FFaultyDisk(FFaultyFile::EFault InFault, std::size_t InRoom = 0) : Fault(InFault), Room(InRoom) {}

	std::unique_ptr<IFileHandle> OpenRead(std::u16string_view Path) override
	{
		return std::make_unique<FFaultyFile>(FPlatform::OpenRead(Path), Fault, Room);
	}

	std::unique_ptr<IFileHandle> OpenWrite(std::u16string_view Path) override
	{
		return std::make_unique<FFaultyFile>(FPlatform::OpenWrite(Path), Fault, Room);
	}

private:
	FFaultyFile::EFault Fault;
	std::size_t Room;
};
