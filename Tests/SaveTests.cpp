/*
 * Tests the form in which a text is stored and what a failed save leaves behind. A text of nothing
 * but ASCII takes one byte a unit without a mark; a single unit above 7F puts the whole file in
 * little-endian UTF-16 behind the mark FF FE. The tests call Save, look at the raw bytes with Get
 * and read them back with Load, also with memory refused, with unusable names and on faulty disks.
 */
#include "Support/TextFileTest.h"

#include "HAL/FileManager.h"

using SaveTxt = FTextFileTest;

TEST_F(SaveTxt, ReplacesTheFileWithTheStoredFormWhichReadsBack)
{
	// U+007F is the last unit of the short form and U+0080 the first of the long one. U+0100 has a
	// low byte of zero, so a look at low bytes alone would miss it. A text that begins with U+FEFF
	// gets a mark of its own in front, of which loading drops just the first.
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
		// The old content is longer than each new one, so a file that isn't shortened would show
		// its remains.
		Put("a.txt", "longer than any of the new texts");
		EXPECT_TRUE(Save(Text, TEXT("a.txt")));
		EXPECT_EQ(Get("a.txt"), Bytes);
		EXPECT_EQ(Load(TEXT("a.txt")), FText(true, Text));
	}
}

TEST_F(SaveTxt, ALongTextArrivesWholeAndOneUnitAnywhereDecidesTheForm)
{
	std::mt19937 Random;
	std::string Bytes(150000, 0);
	// Values below 128 keep the text in the short form, and widening them to 16 bits changes none
	// of them.
	std::ranges::generate(Bytes, [&] { return static_cast<char>(Random() % 128); });
	const std::u16string Text(Bytes.begin(), Bytes.end());

	EXPECT_TRUE(Save(Text, TEXT("a.txt")));
	EXPECT_TRUE(Get("a.txt") == Bytes);

	// The first, a middle and the last unit, since a search that stops early would miss one of
	// them. The long form then takes 2 + 2 * 150000 = 300002 bytes.
	for (const std::size_t Position : {std::size_t(0), Text.size() / 2, Text.size() - 1})
	{
		SCOPED_TRACE(Position);
		std::u16string Accented = Text;
		Accented[Position] = u'é';
		EXPECT_TRUE(Save(Accented, TEXT("a.txt")));
		EXPECT_EQ(Get("a.txt").size(), 2 + 2 * Text.size());
		EXPECT_TRUE(Load(TEXT("a.txt")) == FText(true, Accented));
	}
}

TEST_F(SaveTxt, LeavesTheOldTextOrTheNewWhicheverAllocationIsRefused)
{
	for (const FString Text : {TEXT("the new text"), TEXT("the new téxt")})
	{
		bool bSaved = false;
		// Each round grants one allocation more until the save succeeds, so every allocation it
		// makes is refused once. The two texts take the two stored forms.
		for (int Granted = 0; !bSaved; ++Granted)
		{
			Put("a.txt", "old");
			try
			{
				FWatchedMalloc Malloc;
				Malloc.RefuseAfter = Granted;
				bSaved = URWTextFile::SaveTxt(Text, TEXT("a.txt"));
				ASSERT_TRUE(bSaved && Granted > 0) << "a refusal throws";
			}
			catch (const std::bad_alloc&)
			{
				// Leaving the try block has ended the refusals, so Load can allocate again.
				EXPECT_THAT(Load(TEXT("a.txt")).second, testing::AnyOf(FString(TEXT("old")), Text)) << Granted;
			}
		}
	}
}

TEST_F(SaveTxt, MakesMissingDirectories)
{
	EXPECT_TRUE(Save(TEXT("text"), TEXT("One\\Twö//沼/a.txt")));
	EXPECT_EQ(Get(u"One/Twö/沼/a.txt"), "text");
}

TEST_F(SaveTxt, RefusesANameThatCannotBeAFile)
{
	Put("a.txt", "kept");
	// The empty name leads to the project directory, the second needs a directory where a file
	// stands, and the third ends without a file name.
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
	// Makes the file writable again, since some platforms won't delete a read-only one.
	std::filesystem::permissions(Directory / "a.txt", perms::owner_all);
}

TEST_F(SaveTxt, RefusesANameThatAMountedPakFileHolds)
{
	IFileManager::Get().MountPak({FPaths::ProjectDir() + TEXT("Content/Été.txt")});
	// The names match whatever their letter case, even for É, and after backslashes and ".." have
	// been resolved.
	for (const TCHAR* Name : {TEXT("Content/Été.txt"), TEXT("Content\\ÉTÉ.TXT"), TEXT("/Content/../Content/été.txt")})
	{
		EXPECT_FALSE(Save(TEXT("text"), Name));
	}
	EXPECT_TRUE(std::filesystem::is_empty(Directory / "Content"));
	EXPECT_TRUE(Save(TEXT("text"), TEXT("Content/Été.txt2")));
}

TEST_F(SaveTxt, NoticesAWriterThatLosesBytesAndSaysNothing)
{
	// The disk keeps four bytes. "abcd" needs four and "é" needs FF FE E9 00, so both fit. "abcé"
	// needs ten, yet the four that remain equal its number of units, so comparing these two counts
	// would not notice the loss.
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
