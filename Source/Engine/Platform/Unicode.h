#pragma once

#include <string>
#include <string_view>

constexpr bool IsSurrogate(char32_t Value)
{
	return Value >= 0xD800 && Value <= 0xDFFF;
}

constexpr bool StartsWithSurrogatePair(std::u16string_view Text)
{
	return Text.size() >= 2 && (Text[0] & 0xFC00) == 0xD800 && (Text[1] & 0xFC00) == 0xDC00;
}

/** The first unit of a character above U+FFFF. */
constexpr char16_t HighSurrogate(char32_t Value)
{
	return static_cast<char16_t>(0xD800 + ((Value - 0x10000) >> 10));
}

/** The second unit of a character above U+FFFF. */
constexpr char16_t LowSurrogate(char32_t Value)
{
	return static_cast<char16_t>(0xDC00 + (Value & 0x3FF));
}

/**
 * Converts names and arguments; the contents of text files follow rules of their own. Nothing is lost: a byte that is
 * no part of a character becomes the unpaired surrogate DC00 plus the byte, which ToUtf8 turns back into that byte.
 */
std::u16string ToUtf16(std::string_view Text);

std::string ToUtf8(std::u16string_view Text);
