/*
 * Checks ToUtf16 and ToUtf8 as inverses over one table, in which well-formed text converts
 * normally and each byte outside valid UTF-8 becomes 0xDC00 plus itself, as 0xE9 becomes 0xDCE9.
 */
#include "Support/Support.h"

#include "Unicode.h"

TEST(Unicode, NamesAndArgumentsConvertBothWaysWithoutLoss)
{
	const std::pair<std::string, std::u16string> Cases[] = {
		{"a\x7F\u0080\u07FF\u0800\uFEFF\uFFFF", u"a\x7F\u0080\u07FF\u0800\uFEFF\uFFFF"},
		{"\U00010000\U0010FFFF", u"\U00010000\U0010FFFF"},
		{"caf\xE9!", u"caf\xDCE9!"},
		{"\x80\xFF\xE2\x82", u"\xDC80\xDCFF\xDCE2\xDC82"},
		{"\xC0\xAF", u"\xDCC0\xDCAF"}, // An overlong '/' must not become a separator.
		{"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
		{"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
	};
	for (const auto& [Utf8, Utf16] : Cases)
	{
		EXPECT_EQ(ToUtf16(Utf8), Utf16);
		EXPECT_EQ(ToUtf8(Utf16), Utf8);
	}
}
