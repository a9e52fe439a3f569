/*
 * Checks how text loading and saving treat real Linux file objects: advisory locks, pipes,
 * devices, symbolic links and a limit on file size. Put and Get prepare and inspect the file,
 * while Save and Load run the code under test, so a test can compare the answer of a call with
 * what the disk holds.
 */
#include "Support/TextFileTest.h"

#include "Misc/FileHelper.h"

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using LinuxFiles = FTextFileTest;

TEST_F(LinuxFiles, ReadersShareAndAWriterIsAlone)
{
	Put("a.txt", "kept");
	const int Other = open((Directory / "a.txt").c_str(), O_RDONLY);

	// A flock lock belongs to the open file and not to the process, so this descriptor conflicts
	// with those that Save and Load open.
	ASSERT_EQ(flock(Other, LOCK_SH), 0);
	EXPECT_FALSE(Save(TEXT("text"), TEXT("a.txt")));
	EXPECT_EQ(Load(TEXT("a.txt")), FText(true, TEXT("kept")));

	// Turns the shared lock into an exclusive one. LOCK_NB makes a lock left behind by Load show
	// as a failure, not as a hang.
	ASSERT_EQ(flock(Other, LOCK_EX | LOCK_NB), 0);
	EXPECT_FALSE(Save(TEXT("text"), TEXT("a.txt")));
	EXPECT_EQ(Load(TEXT("a.txt")), FText(false, Previous));
	EXPECT_EQ(Get("a.txt"), "kept");

	close(Other);
	EXPECT_TRUE(Save(TEXT("text"), TEXT("a.txt")));
}

TEST_F(LinuxFiles, APipeOrADeviceIsRefusedWithoutWaiting)
{
	ASSERT_EQ(mkfifo((Directory / "pipe").c_str(), 0666), 0);
	std::filesystem::create_symlink("/dev/null", Directory / "device");
	// A plain open of a pipe for reading waits for a writer, and none ever comes here.
	for (const TCHAR* Name : {TEXT("pipe"), TEXT("device")})
	{
		EXPECT_EQ(Load(Name), FText(false, Previous));
		EXPECT_FALSE(Save(TEXT(""), Name));
	}
}

TEST_F(LinuxFiles, ASaveFollowsASymbolicLink)
{
	Put("a.txt", "old");
	std::filesystem::create_symlink("a.txt", Directory / "link");
	EXPECT_TRUE(Save(TEXT("text"), TEXT("link")));
	EXPECT_EQ(Get("a.txt"), "text");
}

TEST_F(LinuxFiles, AWriteThatReallyFailsIsReported)
{
	rlimit Before;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Before), 0);
	// 100 bytes hold Fits exactly. One more "a" needs 101, and "é" forces two bytes a unit: 2 + 2
	// * 101 = 204.
	const rlimit Small{100, Before.rlim_max};
	const FString Fits = std::u16string(100, u'a');

	// Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
	// write fail with an error.
	const auto Handler = std::signal(SIGXFSZ, SIG_IGN);
	setrlimit(RLIMIT_FSIZE, &Small);
	// The results are only collected here and judged once the limit is lifted, so that a failure
	// report is not cut short by it.
	const std::vector<bool> Results = {
		Save(Fits, TEXT("a.txt")),
		Save(Fits + TEXT("a"), TEXT("a.txt")),
		Save(Fits + TEXT("é"), TEXT("a.txt")),
		FFileHelper::SaveStringToFile(Fits + TEXT("a"), *(FPaths::ProjectDir() + TEXT("a.txt"))),
	};
	setrlimit(RLIMIT_FSIZE, &Before);
	std::signal(SIGXFSZ, Handler);

	EXPECT_THAT(Results, testing::ElementsAre(true, false, false, false));
}

// Here such a file is a hole that takes no room.
TEST_F(LinuxFiles, AFileOfTwoGibibytesOrMoreIsRefusedWithNothingAllocated)
{
	Put("a.txt", "text");
	// In 32 bits the first size turns negative if signed, the second becomes 0 and the third 4,
	// which would pass for a tiny file.
	for (const uint64 Size : {1ULL << 31, 1ULL << 32, (1ULL << 32) + 4})
	{
		std::filesystem::resize_file(Directory / "a.txt", Size);
		const FWatchedMalloc Malloc;
		EXPECT_EQ(Load(TEXT("a.txt")), FText(false, Previous));
		EXPECT_LT(Malloc.BytesAllocated, 10000U);
	}
}
