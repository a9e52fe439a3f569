/*
 * Keeps each distinct name once and lets FName carry just its index in the table.
 */
#include "Misc/Name.h"

#include "Unicode.h"

#include <unordered_map>
#include <vector>

namespace
{
struct FNameTable
{
	std::vector<FString> Spellings{TEXT("None")};
	std::unordered_map<std::u16string, std::size_t> IndexByLowerCase{{TEXT("none"), 0}};
};

FNameTable& NameTable()
{
	// Never destroyed, so names still work in the destructors of static objects.
	static auto& Table = *new FNameTable;
	return Table;
}
}

FName::FName(const FString& Text)
{
	auto& [Spellings, IndexByLowerCase] = NameTable();
	// The size before the push is the new entry's index; a known name keeps its old one.
	const auto [Entry, bAdded] = IndexByLowerCase.emplace(Text.ToLower().View(), Spellings.size());
	if (bAdded)
	{
		Spellings.push_back(Text);
	}
	Index = Entry->second;
}

FName::FName(const TCHAR* Text) : FName(FString(Text)) {}

FName::FName(const char* Utf8Text) : FName(FString(ToUtf16(Utf8Text))) {}

FString FName::ToString() const
{
	return NameTable().Spellings[Index];
}
