/*
 * Tests how the bytes of a file become text: a byte order mark selects UTF-16 or UTF-8, malformed
 * UTF-8 turns into question marks, and the text can be cut into lines. The Sequences table serves
 * both to decode each sequence alone and to mix them at random. Tests on files write with Put,
 * then compare Load or LoadLines with a pair of success and content. After a failure a text must
 * be as it was before, whereas an array of lines must be empty.
 */
#include "Support/TextFileTest.h"

#include "Misc/TextFormat.h"

namespace
{
using LoadTxt = FTextFileTest;
using LoadTxtIntoTArray = FTextFileTest;
using FCase = std::pair<std::string, std::u16string>;

/** UTF-8 whose text doesn't depend on what stands before it or, if that is ASCII or a lead byte, behind it. */
const FCase Sequences[] = {
	{"a\0\x7F"s, u"a\0\x7F"s},
	{" \r\n\n\r", u" \r\n\n\r"},
	{"sixteen and more", u"sixteen and more"},
	// The ends of each range
	{"\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
	{"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD", u"\u0800\uD7FF\uE000\uFFFD"},
	{"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0001F600\U0010FFFF"},
	// Just outside: one "?" for each byte
	{"\xC0\x80\xC1\xBF", u"????"},
	{"\xE0\x9F\xBF", u"???"},
	{"\xED\xA0\x80\xED\xBF\xBF", u"??????"},
	{"\xEF\xBF\xBE\xEF\xBF\xBF", u"??????"},
	{"\xF0\x8F\xBF\xBF", u"????"},
	{"\xF4\x90\x80\x80\xF7\xBF\xBF\xBF", u"????????"},
	// Stray and missing continuation bytes
	{"\x80\xBF", u"??"},
	{"\xC3z", u"?z"},
	{"\xE2\x82z\xE2z\x82", u"??z?z?"},
	{"\xE2\x82\xC3\xA9", u"??\u00E9"},
	{"\xF0\x9F\x98\xC3\xA9", u"???\u00E9"},
	{"\xF8\x80\x80\x80z\xFC\x80\x80\x80\x80z", u"????z?????z"},
	// Complete forms of five and six bytes: one "?" for the whole
	{"\xF8\x88\x80\x80\x80\xFB\xBF\xBF\xBF\xBF", u"??"},
	{"\xFC\x84\x80\x80\x80\x80\xFF\x80\x80\x80\x80\x80", u"??"},
};

/** From a heap block of exactly their size, so that a sanitizer sees any read past their end. */
FString Decode(const std::string& Bytes)
{
	return DecodeText(std::vector<uint8>(Bytes.begin(), Bytes.end()));
}
}

TEST_F(LoadTxt, ChoosesTheEncodingByTheMarkAndTheLength)
{
	const FCase Cases[] = {
		{"", u""},
		{"\xFF\xFE", u""},
		{"\xFE\xFF", u""},
		{"\xEF\xBB\xBF", u""},
		{"\xFF\xFEh\0\0\0\x00\xD8\xFF\xFE"s, u"h\0\xD800\xFEFF"s},
		{"\xFE\xFF\0h\0\0\xD8\x00\xFE\xFF"s, u"h\0\xD800\xFEFF"s},
		{"\xEF\xBB\xBFh\xC3\xA9", u"h\u00E9"},
		{"\xEF\xBB\xBF\xEF\xBB\xBFh", u"\uFEFFh"},
		{"\xEF\xBB\xBF\xFF\xFEghijk", u"??ghijk"},
		{"\xFF\xFEghijk", u"??ghijk"},
		{"\xFE\xFFg", u"?"},
	};
	for (const auto& [Bytes, Text] : Cases)
	{
		Put("a.txt", Bytes);
		EXPECT_EQ(Load(TEXT("a.txt")), FText(true, Text)) << testing::PrintToString(Bytes);
	}
}

TEST_F(LoadTxt, ACutOffSequenceEndsTheText)
{
	// Each tail has a lead byte that asks for more bytes than the file has left. One "?" then
	// replaces all that remains, even plain ASCII: E2 and z give "?" and not "?z".
	for (const std::string Tail : {"\xC3", "\xE2z", "\xF0\x9F\x98", "\xF8xyz", "\xFFwxyz", "\xEF\xBB"})
	{
		Put("a.txt", "more than a block of text" + Tail);
		EXPECT_EQ(Load(TEXT("a.txt")), FText(true, TEXT("more than a block of text?"))) << testing::PrintToString(Tail);
	}
}

TEST_F(LoadTxt, DecodesEachSequenceAloneAndInAnyCompany)
{
	for (const auto& [Bytes, Text] : Sequences)
	{
		EXPECT_EQ(Decode(Bytes), Text) << testing::PrintToString(Bytes);
	}

	// Now they meet the short cuts, at every offset in a block.
	std::mt19937 Random;
	FCase Mix;
	for (int Count = 0; Count < 20000; ++Count)
	{
		const auto& [Bytes, Text] = Sequences[Random() % std::size(Sequences)];
		// The first factor is 0 or 1, so about half of the sequences touch the next one and the
		// others are followed by up to 17 dots. The dots change where later sequences fall in a
		// block.
		const std::size_t Padding = Random() % 2 * (Random() % 18);
		Mix.first += Bytes + std::string(Padding, '.');
		Mix.second += Text + std::u16string(Padding, u'.');
	}
	Put("a.txt", Mix.first);
	// Compared inside EXPECT_TRUE, so that a failure doesn't print two huge texts.
	EXPECT_TRUE(Load(TEXT("a.txt")) == FText(true, Mix.second));
}

TEST_F(LoadTxt, TakesArbitraryBytes)
{
	// Line ends, zero, continuation bytes and lead bytes, at which decoding takes a different
	// turn. Even rounds draw from these alone, odd rounds from all byte values.
	const std::string Telling = "\0a\r\n\x80\xBB\xBF\xC2\xE0\xED\xEF\xF0\xF4\xF8\xFE\xFF"s;
	// A default seed gives the same bytes on each run, so a failure can be repeated.
	std::mt19937 Random;
	for (int Round = 0; Round < 20000; ++Round)
	{
		std::string Bytes(Random() % 50, 0);
		for (char& Byte : Bytes)
		{
			Byte = Round % 2 ? static_cast<char>(Random()) : Telling[Random() % Telling.size()];
		}
		const FString Text = Decode(Bytes);
		// No sequence gives more units than it has bytes; the closest are ASCII and stray bytes,
		// with one each. Four bytes of UTF-8 give two units at most.
		ASSERT_LE(Text.Len(), std::ssize(Bytes));
		TArray<FString> Lines;
		// The lines themselves are not checked; a crash, a hang or a sanitizer's report would fail
		// the test here.
		CutIntoLines(Text, Lines);
	}
}

TEST_F(LoadTxt, AppendsTheNameToTheProjectDirectoryAsItStands)
{
	std::filesystem::create_directory(Directory / "Sub");
	Put("Sub/a.txt", "inside");
	Put("../a.txt", "outside");
	Put(u"沼 é\U0001F600.txt", "inside");

	// Doubled slashes, backslashes and "." segments still lead to the file, and the third name
	// ends at its zero character, so ".bak" plays no part.
	for (const FString Name : {u"/Sub//a.txt"s, u"Sub\\.\\a.txt"s, u"Sub/a.txt\0.bak"s, u"沼 é\U0001F600.txt"s})
	{
		EXPECT_EQ(Load(Name), FText(true, TEXT("inside"))) << testing::PrintToString(Name);
	}
	EXPECT_EQ(Load(TEXT("../a.txt")), FText(true, TEXT("outside")));
	EXPECT_FALSE(Load((Directory / "Sub/a.txt").u16string()).first) << "an absolute name is appended like any other";
}

TEST_F(LoadTxt, KeepsTheOutputWhenThereIsNoSuchFile)
{
	// The empty name and ".." lead to directories, which must fail just as a missing file does.
	for (const TCHAR* Name : {TEXT("missing.txt"), TEXT(""), TEXT("..")})
	{
		EXPECT_EQ(Load(Name), FText(false, Previous));
	}
}

TEST_F(LoadTxt, KeepsTheOutputWhenReadingFails)
{
	Put("a.txt", "text");
	for (const auto Fault : {FFaultyFile::EFault::ClaimsOneByteMore, FFaultyFile::EFault::FailsToClose})
	{
		const FFaultyDisk Disk(Fault);
		EXPECT_EQ(Load(TEXT("a.txt")), FText(false, Previous));
		EXPECT_EQ(LoadLines(TEXT("a.txt")), FLines(false, {}));
	}
}

TEST_F(LoadTxt, AllocatesThreeTimesTheFileAtMost)
{
	// Stray continuation bytes are the worst growth: each becomes a "?" of two bytes. The file's
	// 100000 bytes and the text's 200000 leave 4096 for everything else, so a buffer that grew by
	// copying would break the limit.
	Put("a.txt", std::string(100000, '\x80'));
	FString Text;
	const FWatchedMalloc Malloc;
	EXPECT_TRUE(URWTextFile::LoadTxt(TEXT("a.txt"), Text));
	EXPECT_LT(Malloc.BytesAllocated, 3 * 100000 + 4096U);
}

TEST_F(LoadTxtIntoTArray, CutsAtCarriageReturnsAndLineFeeds)
{
	// "\r\n" ends one line but "\n\r" ends two, and a line end at the very end adds no empty line.
	// A zero character ends the text, so "d" is lost along with the rest of its line. The
	// big-endian bytes 0D 0A are the single character U+0D0A and cut nothing. In the last case the
	// first E2 has enough bytes behind it, so its line feed still cuts; the second is cut off and
	// swallows its line feed.
	const std::pair<std::string, TArray<FString>> Cases[] = {
		{"", {}},
		{"\xFF\xFE", {}},
		{"\n", {u""}},
		{"a\nb\n", {u"a", u"b"}},
		{"\na\n\nb", {u"", u"a", u"", u"b"}},
		{"a\r\nb\rc\r", {u"a", u"b", u"c"}},
		{"\r\n\r\n", {u"", u""}},
		{"a\n\rb\r\r\nc", {u"a", u"", u"b", u"", u"c"}},
		{" a\t\f\v\u0085\u2028\u2029\u010A ", {u" a\t\f\v\u0085\u2028\u2029\u010A "}},
		{"a\nb\0c\nd"s, {u"a", u"b"}},
		{"\0a"s, {}},
		{"\xFE\xFF\0\xE9\0\r\0\n\x0D\x0A"s, {u"\u00E9", u"\u0D0A"}},
		{"a\xE2\nb\xE2\n", {u"a?", u"b?"}},
	};
	for (const auto& [Bytes, Lines] : Cases)
	{
		Put("a.txt", Bytes);
		EXPECT_EQ(LoadLines(TEXT("a.txt")), FLines(true, Lines)) << testing::PrintToString(Bytes);
	}
}

TEST_F(LoadTxtIntoTArray, EmptiesTheOutputWhenThereIsNoSuchFile)
{
	EXPECT_EQ(LoadLines(TEXT("missing.txt")), FLines(false, {}));
}
