#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>
#include <utility>

/** Counted UTF-16 text, owned by value. It may hold zero units and unpaired surrogates. */
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Units(Text) {}
	FString(int32 Count, const TCHAR* Text) : Units(Text, static_cast<std::size_t>(Count)) {}
	FString(std::u16string Text) : Units(std::move(Text)) {}
	explicit FString(std::u16string_view Text) : Units(Text) {}

	int32 Len() const { return static_cast<int32>(Units.size()); }
	bool IsEmpty() const { return Units.empty(); }
	auto begin() const { return Units.begin(); }
	auto end() const { return Units.end(); }

	/** The units, followed by a zero. */
	const TCHAR* operator*() const { return Units.c_str(); }
	std::u16string_view View() const { return Units; }

	/** With A to Z in lower case: the form in which texts are compared when letter case is ignored. */
	FString ToLower() const;

	/** Releases the storage too. */
	void Empty() { std::u16string().swap(Units); }

	void AppendChar(TCHAR Unit) { Units += Unit; }
	FString& operator+=(const FString& Other);

	friend FString operator+(FString Left, const FString& Right) { return std::move(Left += Right); }
	friend bool operator==(const FString&, const FString&) = default;

private:
	std::u16string Units;
};
