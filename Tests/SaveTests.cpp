#include "Support/TextFileTest.h"

#include "HAL/FileManager.h"

using SaveTxt = FTextFileTest;

TEST_F(SaveTxt, ReplacesTheFileWithTheStoredFormWhichReadsBack)
{
	const std::pair<std::u16string, std::string> Cases[] = {
		{u"", ""},
		{u"abc", "abc"},
		{u"a\r\nb\n\x1A\x7F", "a\r\nb\n\x1A\x7F"},
		{u"a\0b"s, "a\0b"s},
		{u"\u00E9", "\xFF\xFE\xE9\0"s},
		{u"\u0080xy", "\xFF\xFE\x80\0x\0y\0"s},
		{u"x\u0100y", "\xFF\xFEx\0\0\x01y\0"s},
		{u"x\0\u0080"s, "\xFF\xFEx\0\0\0\x80\0"s},
		{u"\xFEFF\U0001F600\xD800", "\xFF\xFE\xFF\xFE\x3D\xD8\x00\xDE\x00\xD8"s},
	};
	for (const auto& [Text, Bytes] : Cases)
	{
		SCOPED_TRACE(testing::PrintToString(Text));
		Put("a.txt", "longer than any of the new texts");
		EXPECT_TRUE(Save(Text, TEXT("a.txt")));
		EXPECT_EQ(Get("a.txt"), Bytes);
		EXPECT_EQ(Load(TEXT("a.txt")), FText(true, Text));
	}
}

TEST_F(SaveTxt, TheLastUnitOfALongTextStillDecidesTheForm)
{
	const FString Letters = std::u16string(70000, u'a');
	EXPECT_TRUE(Save(Letters + TEXT("z"), TEXT("a.txt")));
	EXPECT_TRUE(Get("a.txt") == std::string(70000, 'a') + "z");
	EXPECT_TRUE(Save(Letters + TEXT("é"), TEXT("a.txt")));
	EXPECT_EQ(Get("a.txt").size(), 2 + 2 * 70001U);
}

TEST_F(SaveTxt, MakesMissingDirectories)
{
	EXPECT_TRUE(Save(TEXT("text"), TEXT("One\\Twö//沼/a.txt")));
	EXPECT_EQ(Get(u"One/Twö/沼/a.txt"), "text");
}

TEST_F(SaveTxt, RefusesANameThatCannotBeAFile)
{
	Put("a.txt", "kept");
	for (const TCHAR* Name : {TEXT(""), TEXT("a.txt/b.txt"), TEXT("New/")})
	{
		EXPECT_FALSE(Save(TEXT(""), Name));
	}
	EXPECT_EQ(Get("a.txt"), "kept");
	EXPECT_TRUE(std::filesystem::is_directory(Directory / "New")) << "directories made on the way remain";
}

TEST_F(SaveTxt, RefusesAReadOnlyFile)
{
	using std::filesystem::perms;
	Put("a.txt", "kept");
	std::filesystem::permissions(Directory / "a.txt", perms::owner_read);

	EXPECT_FALSE(Save(TEXT("text"), TEXT("a.txt")));
	EXPECT_EQ(Load(TEXT("a.txt")), FText(true, TEXT("kept")));
	std::filesystem::permissions(Directory / "a.txt", perms::owner_all);
}

TEST_F(SaveTxt, RefusesANameThatAMountedPakFileHolds)
{
	IFileManager::Get().MountPak({FPaths::ProjectDir() + TEXT("Content/Été.txt")});
	for (const TCHAR* Name : {TEXT("Content/Été.txt"), TEXT("Content\\ÉTÉ.TXT"), TEXT("/Content/../Content/été.txt")})
	{
		EXPECT_FALSE(Save(TEXT("text"), Name));
	}
	EXPECT_TRUE(std::filesystem::is_empty(Directory / "Content"));
	EXPECT_TRUE(Save(TEXT("text"), TEXT("Content/Été.txt2")));
}

TEST_F(SaveTxt, NoticesAWriterThatLosesBytesAndSaysNothing)
{
	const FFaultyDisk Disk(FFaultyFile::EFault::LosesBytesSilently, 4);
	EXPECT_TRUE(Save(TEXT("abcd"), TEXT("a.txt")));
	EXPECT_TRUE(Save(TEXT("é"), TEXT("a.txt")));
	EXPECT_FALSE(Save(TEXT("abcde"), TEXT("a.txt")));
	EXPECT_FALSE(Save(TEXT("abcé"), TEXT("a.txt"))) << "four bytes for four units, but of the wrong form";
}

TEST_F(SaveTxt, ReportsAFailedClose)
{
	const FFaultyDisk Disk(FFaultyFile::EFault::FailsToClose);
	EXPECT_FALSE(Save(TEXT("text"), TEXT("a.txt")));
}
