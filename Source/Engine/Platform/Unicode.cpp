/*
 * Converts between UTF-8 and UTF-16 one character at a time, carrying stray bytes through as
 * unpaired surrogates.
 */
#include "Unicode.h"

#include <bit>

namespace
{
constexpr char32_t StrayByteBase = 0xDC00;

std::size_t Utf8Length(char32_t Value)
{
	return Value < 0x80 ? 1 : Value < 0x800 ? 2 : Value < 0x10000 ? 3 : 4;
}

/** Takes the first character off the text, or its first byte if no character starts there. */
char32_t TakeCharacter(std::string_view& Text)
{
	const auto Lead = static_cast<unsigned char>(Text.front());
	// The leading one bits: 0 for ASCII, 1 for a continuation byte, otherwise the sequence's
	// length. E2 82 AC gives 3, and the value grows from 2 over 0x82 to 0x20AC.
	const auto Length = static_cast<std::size_t>(std::countl_one(Lead));

	char32_t Value = Lead & (0x7FU >> Length);
	std::size_t Taken = 1;
	while (Taken < Length && Taken < Text.size() && (Text[Taken] & 0xC0) == 0x80)
	{
		Value = Value << 6 | (Text[Taken++] & 0x3F);
	}

	// The length comparison rejects overlong forms: C0 80 decodes to 0, which needs one byte, not
	// two. Only the first byte is then taken, and the next call starts at 80.
	if (Length >= 2 && Taken == Length && Utf8Length(Value) == Length && Value <= 0x10FFFF && !IsSurrogate(Value))
	{
		Text.remove_prefix(Length);
		return Value;
	}
	Text.remove_prefix(1);
	return Lead < 0x80 ? Lead : StrayByteBase + Lead;
}

void AppendCharacter(std::string& Text, char32_t Value)
{
	if (Value < 0x80 || (Value >= StrayByteBase + 0x80 && Value <= StrayByteBase + 0xFF))
	{
		Text += static_cast<char>(Value);
		return;
	}
	const std::size_t Length = Utf8Length(Value);
	std::size_t Shift = 6 * (Length - 1);
	// The length marker: for three bytes 0xFF00 >> 3 is 0x1FE0, of which the cast keeps E0.
	Text += static_cast<char>(0xFF00U >> Length | Value >> Shift);
	while (Shift > 0)
	{
		Shift -= 6;
		Text += static_cast<char>(0x80 | (Value >> Shift & 0x3F));
	}
}
}

std::u16string ToUtf16(std::string_view Text)
{
	std::u16string Result;
	while (!Text.empty())
	{
		const char32_t Value = TakeCharacter(Text);
		if (Value > 0xFFFF)
		{
			Result += {HighSurrogate(Value), LowSurrogate(Value)};
		}
		else
		{
			Result += static_cast<char16_t>(Value);
		}
	}
	return Result;
}

std::string ToUtf8(std::u16string_view Text)
{
	std::string Result;
	while (!Text.empty())
	{
		const bool bPair = StartsWithSurrogatePair(Text);
		// D83D DE00 gives 0x10000 + 0xF600, which is U+1F600.
		AppendCharacter(Result, bPair ? 0x10000 + ((Text[0] & 0x3FFU) << 10 | (Text[1] & 0x3FFU)) : Text[0]);
		Text.remove_prefix(bPair ? 2 : 1);
	}
	return Result;
}
