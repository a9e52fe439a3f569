/*
 * Prints a matrix into a stack buffer, then widens it to UTF-16.
 */
#include "Math/Matrix.h"

#include <charconv>

FString FMatrix::ToString() const
{
	constexpr std::size_t LongestNumber = std::string_view("-1.23457e-38").size();
	// Each row needs at most 4 * 12 + 6 = 54 characters, so 216 in all.
	char Text[4 * (4 * LongestNumber + std::string_view("[   ] ").size())];

	char* End = Text;
	for (const auto& Row : M)
	{
		*End++ = '[';
		for (int Column = 0; Column < 4; ++Column)
		{
			End = std::to_chars(End, End + LongestNumber, double{Row[Column]}, std::chars_format::general, 6).ptr;
			*End++ = Column < 3 ? ' ' : ']';
		}
		*End++ = ' ';
	}
	return std::u16string(Text, End);
}
