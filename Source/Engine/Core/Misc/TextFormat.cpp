#include "Misc/TextFormat.h"

#include "Platform.h"
#include "Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

static_assert(
	std::endian::native == std::endian::little, "Units are copied to and from little-endian files as they are");

namespace
{
using FBytes = std::span<const uint8>;

constexpr uint8 Utf16LittleEndianMark[] = {0xFF, 0xFE};
constexpr uint8 Utf16BigEndianMark[] = {0xFE, 0xFF};
constexpr uint8 Utf8Mark[] = {0xEF, 0xBB, 0xBF};

/** Drops the mark if the bytes start with it. */
bool TakeMark(FBytes& Bytes, FBytes Mark)
{
	const bool bFound = Bytes.size() >= Mark.size() && std::ranges::equal(Bytes.first(Mark.size()), Mark);
	Bytes = Bytes.subspan(bFound ? Mark.size() : 0);
	return bFound;
}

/** Gives Fill room for so many units, uninitialized. Fill returns the end of what it wrote. */
FString MakeText(std::size_t Room, auto Fill)
{
	std::u16string Units;
	Units.resize_and_overwrite(Room, [&](TCHAR* Start, std::size_t) { return Fill(Start) - Start; });
	return Units;
}

FString DecodeUtf16(FBytes Bytes, std::endian Order)
{
	return MakeText(Bytes.size() / 2, [&](TCHAR* Start) {
		TCHAR* End = Start + Bytes.size() / 2;
		std::memcpy(Start, Bytes.data(), Bytes.size());
		if (Order != std::endian::native)
		{
			std::transform(Start, End, Start, [](TCHAR Unit) { return std::byteswap(Unit); });
		}
		return End;
	});
}

/** No sequence gives more units than it has bytes, so the output needs room for one unit for each byte. */
class FUtf8Decoder
{
public:
	FUtf8Decoder(FBytes Bytes, TCHAR* Start) : In(Bytes.data()), End(In + Bytes.size()), Out(Start) {}

	/** Returns the end of the output. */
	TCHAR* Run()
	{
		while (In != End)
		{
			if (End - In < BlockSize || !TakeShortCut())
			{
				TakeSequence();
			}
		}
		return Out;
	}

private:
	static constexpr int BlockSize = 16;

	/** The rules, whole. */
	void TakeSequence()
	{
		const uint8 Lead = *In;
		if (Lead < 0x80)
		{
			return Emit(Lead, 1);
		}
		if (IsContinuation(Lead))
		{
			return Emit(u'?', 1);
		}

		const int Length = std::min(std::countl_one(Lead), 6);
		if (End - In < Length)
		{
			return Emit(u'?', End - In); // A form that is cut off ends the text.
		}
		if (!std::all_of(In + 1, In + Length, IsContinuation))
		{
			return Emit(u'?', 1);
		}
		if (Length > 4)
		{
			return Emit(u'?', Length);
		}

		const char32_t Value = ValueOfForm(Length);
		if (!IsInRange(Value, Length))
		{
			return Emit(u'?', 1); // Each continuation byte will give its own.
		}
		if (Length == 4)
		{
			*Out++ = HighSurrogate(Value);
			return Emit(LowSurrogate(Value), Length);
		}
		Emit(Value, Length);
	}

	static bool IsContinuation(uint8 Byte) { return (Byte & 0xC0) == 0x80; }

	static bool IsInRange(char32_t Value, int Length)
	{
		switch (Length)
		{
		case 2:
			return Value >= 0x80;
		case 3:
			return Value >= 0x800 && Value <= 0xFFFD && !IsSurrogate(Value);
		default:
			return Value >= 0x10000 && Value <= 0x10FFFF;
		}
	}

	char32_t ValueOfForm(int Length) const
	{
		char32_t Value = *In & (0x7FU >> Length);
		for (int Index = 1; Index < Length; ++Index)
		{
			Value = Value << 6 | (In[Index] & 0x3FU);
		}
		return Value;
	}

	/** Gives one unit for so many bytes. */
	void Emit(char32_t Unit, std::ptrdiff_t ByteCount)
	{
		*Out++ = static_cast<TCHAR>(Unit);
		In += ByteCount;
	}

	// The short cuts give what the rules give, only sooner. They need a whole block ahead.

	bool TakeShortCut()
	{
		if (*In < 0x80)
		{
			TakeAscii();
			return true;
		}
		return TakeWellFormed<2>() || TakeWellFormed<3>();
	}

	template <int Length>
	bool TakeWellFormed()
	{
		constexpr uint32 Mask = Length == 2 ? 0xC0'E0 : 0xC0'C0'F0;
		constexpr uint32 Shape = Length == 2 ? 0x80'C0 : 0x80'80'E0;
		if ((Peek<uint32>() & Mask) != Shape || !IsInRange(ValueOfForm(Length), Length))
		{
			return false;
		}
		Emit(ValueOfForm(Length), Length);
		return true;
	}

	/** Widens the whole block, then keeps the units up to the first byte that isn't ASCII. */
	void TakeAscii()
	{
		const auto Block = Peek<std::array<uint8, BlockSize>>();
		std::ranges::copy(Block, Out);

		constexpr uint64 HighBits = 0x8080'8080'8080'8080;
		const uint64 Front = Peek<uint64>() & HighBits;
		const uint64 Back = Peek<uint64>(8) & HighBits;
		const int Count = Front ? std::countr_zero(Front) / 8 : Back ? 8 + std::countr_zero(Back) / 8 : BlockSize;
		In += Count;
		Out += Count;
	}

	template <class T>
	T Peek(int Offset = 0) const
	{
		T Value;
		std::memcpy(&Value, In + Offset, sizeof Value);
		return Value;
	}

	const uint8* In;
	const uint8* End;
	TCHAR* Out;
};

bool EndsLine(TCHAR Unit)
{
	return Unit <= u'\r' && (Unit == u'\r' || Unit == u'\n' || Unit == 0);
}

/** True if no unit is above 127. It works in blocks, which the compiler can vectorize. */
bool IsAscii(std::span<const TCHAR> Units)
{
	constexpr std::size_t BlockSize = 128;
	TCHAR AllBits = 0;
	for (; Units.size() >= BlockSize && AllBits <= 127; Units = Units.subspan(BlockSize))
	{
		for (const TCHAR Unit : Units.first<BlockSize>())
		{
			AllBits |= Unit;
		}
	}
	return AllBits <= 127 && std::ranges::all_of(Units, [](TCHAR Unit) { return Unit <= 127; });
}

/** Writes each unit as one byte. */
bool WriteAscii(std::span<const TCHAR> Units, IFileHandle& File)
{
	std::array<std::byte, 65536> Buffer;
	while (!Units.empty())
	{
		const std::span Block = Units.first(std::min(Units.size(), Buffer.size()));
		std::ranges::transform(Block, Buffer.begin(), [](TCHAR Unit) { return static_cast<std::byte>(Unit); });
		if (!File.Write({Buffer.data(), Block.size()}))
		{
			return false;
		}
		Units = Units.subspan(Block.size());
	}
	return true;
}
}

FString DecodeText(FBytes Bytes)
{
	if (Bytes.size() % 2 == 0)
	{
		if (TakeMark(Bytes, Utf16LittleEndianMark))
		{
			return DecodeUtf16(Bytes, std::endian::little);
		}
		if (TakeMark(Bytes, Utf16BigEndianMark))
		{
			return DecodeUtf16(Bytes, std::endian::big);
		}
	}
	TakeMark(Bytes, Utf8Mark);
	return MakeText(Bytes.size(), [&](TCHAR* Start) { return FUtf8Decoder(Bytes, Start).Run(); });
}

void CutIntoLines(const FString& Text, TArray<FString>& Lines)
{
	for (const TCHAR* Position = *Text; *Position;)
	{
		const TCHAR* Start = Position;
		while (!EndsLine(*Position))
		{
			++Position;
		}
		Lines.Add(FString(static_cast<int32>(Position - Start), Start));
		Position += *Position == u'\r';
		Position += *Position == u'\n';
	}
}

bool WriteText(const FString& Text, IFileHandle& File)
{
	const std::span<const TCHAR> Units(Text.begin(), Text.end());
	if (IsAscii(Units))
	{
		return WriteAscii(Units, File);
	}
	return File.Write(std::as_bytes(std::span(Utf16LittleEndianMark))) && File.Write(std::as_bytes(Units));
}
