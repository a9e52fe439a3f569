/*
 * Boils names and flags down to 32 bits, and can do so at compile time. Of starts a fresh state
 * and passes its arguments in order to the Add overloads, which take records and spans apart down
 * to numbers. Their bytes go into one running value, so order counts.
 */
#pragma once

#include "UObject/Records.h"

/** FNV-1a over the names and flags in records. */
class FRecordHash
{
public:
	template <class... T>
	static constexpr uint32 Of(const T&... Items)
	{
		FRecordHash Hash;
		Hash.AddAll(Items...);
		return Hash.Value;
	}

private:
	template <class... T>
	constexpr void AddAll(const T&... Items)
	{
		(Add(Items), ...);
	}

	constexpr void Add(uint32 Number)
	{
		/* Lowest byte first by shifting, so the hash is the same whatever the machine's byte
		   order. */
		for (int Shift = 0; Shift < 32; Shift += 8)
		{
			Value = (Value ^ (Number >> Shift & 0xFF)) * 16777619;
		}
	}

	/** With its closing zero, so that no two lists of names run together alike. */
	template <class Char>
	constexpr void Add(const Char* Text)
	{
		do
		{
			/* Widened to four bytes, so ASCII text hashes alike in narrow and wide form. */
			Add(static_cast<uint32>(*Text));
		} while (*Text++);
	}

	template <class T, std::size_t Extent>
	constexpr void Add(std::span<const T, Extent> Records)
	{
		for (const T& Record : Records)
		{
			Add(Record);
		}
	}

	constexpr void Add(const FPropertyRecord& Record) { AddAll(Record.Name, uint32(Record.Type), Record.Flags); }
	constexpr void Add(const FFunctionRecord& Record) { AddAll(Record.Name, Record.Flags, Record.Parameters); }
	constexpr void Add(const FFunctionLink& Link) { Add(Link.Name); }
	constexpr void Add(const FNativeRow& Row) { Add(Row.Name); }
	constexpr void Add(const FClassCreation& Class) { AddAll(Class.PackageName, Class.Name, Class.ClassFlags); }
	constexpr void Add(const FClassParams& Class) { AddAll(Class.ClassFlags, Class.Functions, Class.Properties); }

	uint32 Value = 2166136261;
};
