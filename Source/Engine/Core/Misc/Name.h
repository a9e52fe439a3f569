#pragma once

#include "Containers/UnrealString.h"

#include <compare>

/** A text kept once in the name table, compared without regard to letter case. The first spelling is the one kept. */
class FName
{
public:
	/** The name "None". */
	constexpr FName() = default;

	/** Finds the text in the table, or adds it. */
	FName(const FString& Text);
	FName(const TCHAR* Text);
	FName(const char* Utf8Text);

	FString ToString() const;

	/** Names are ordered by when they entered the table. */
	friend auto operator<=>(FName, FName) = default;

private:
	std::size_t Index = 0;
};
