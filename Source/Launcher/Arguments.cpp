/*
 * Turns the words of a command line into a prepared call of a reflected function. The candidates
 * are gathered from the object registry on each use, so Usage lists the same functions that
 * PrepareCall can find. TakesArgument decides which parameters need a word, and both the count
 * check and the assignments in PrepareCall rely on it. A word that doesn't fit ends in FMisuse,
 * before a call is returned.
 */
#include "Arguments.h"

#include "UObject/ObjectRegistry.h"
#include "Unicode.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

namespace
{
std::vector<const UFunction*> CallableFunctions()
{
	std::vector<const UFunction*> Functions;
	for (const auto& Object : FObjectRegistry::Get().GetObjects())
	{
		if (const auto* Function = dynamic_cast<const UFunction*>(Object.get()); Function && Function->NativeEntry)
		{
			Functions.push_back(Function);
		}
	}
	return Functions;
}

const UFunction& FindFunction(const FString& Name)
{
	for (const UFunction* Function : CallableFunctions())
	{
		if (Function->GetFName() == Name)
		{
			return *Function;
		}
	}
	throw FMisuse{TEXT("There is no function '") + Name + TEXT("'.")};
}

// The call fills the outputs and the launcher supplies objects, so LoadTxt takes one word and
// ViewportLostFocus none.
bool TakesArgument(const UProperty* Parameter)
{
	return !Parameter->HasAnyPropertyFlags(CPF_OutParm) && Parameter->Type != EPropertyType::Object;
}

/** False unless the whole word is a number that single precision can hold. */
bool ParseNumber(std::string_view Word, float& Value)
{
	// from_chars accepts a minus but no plus, so "+1.5" is read as "1.5", while "+-1" keeps its
	// plus and fails.
	if (Word.starts_with('+') && !Word.starts_with("+-"))
	{
		Word.remove_prefix(1);
	}
	const char* End = Word.data() + Word.size();
	// Both parts matter: "1.5x" stops before End, and "1e39" reaches it with an out-of-range
	// error.
	return std::from_chars(Word.data(), End, Value) == std::from_chars_result{End, std::errc()};
}

FMatrix ParseMatrix(const UProperty& Parameter, const std::u16string& Argument)
{
	std::istringstream Stream(ToUtf8(Argument));
	const std::vector<std::string> Words(std::istream_iterator<std::string>(Stream), {});

	FMatrix Matrix;
	bool bWellFormed = Words.size() == 16;
	for (std::size_t Index = 0; bWellFormed && Index < Words.size(); ++Index)
	{
		// The words fill one row after another: index 6 goes to row 1, column 2.
		bWellFormed = ParseNumber(Words[Index], Matrix.M[Index / 4][Index % 4]);
	}
	if (!bWellFormed)
	{
		throw FMisuse{TEXT("Malformed matrix: ") + Parameter.GetName() +
			TEXT(" takes sixteen single-precision numbers, not '") + Argument + TEXT("'.")};
	}
	return Matrix;
}

FString Number(std::size_t Value)
{
	return ToUtf16(std::to_string(Value));
}
}

// Words must not be empty, since its first element is read as the function's name.
FScriptCall PrepareCall(std::span<const std::u16string> Words, UObject* Controller)
{
	const FString Name = Words.front();
	const UFunction& Function = FindFunction(Name);
	const std::span Arguments = Words.subspan(1);

	const auto Wanted = static_cast<std::size_t>(std::ranges::count_if(Function.Properties, TakesArgument));
	if (Arguments.size() != Wanted)
	{
		throw FMisuse{TEXT("Wrong number of arguments: ") + Function.GetName() + TEXT(" takes ") + Number(Wanted) +
			TEXT(", not ") + Number(Arguments.size()) + TEXT(".")};
	}

	FScriptCall Call(Function);
	// Advances just for parameters that take a word, and the count check above keeps it from
	// running past the end.
	auto Argument = Arguments.begin();
	for (const UProperty* Parameter : Function.Properties)
	{
		if (TakesArgument(Parameter))
		{
			const bool bMatrix = Parameter->Type == EPropertyType::Struct;
			Call[*Parameter] = bMatrix ? FValue(ParseMatrix(*Parameter, *Argument)) : FValue(FString(*Argument));
			++Argument;
		}
		else if (Parameter->Type == EPropertyType::Object)
		{
			Call[*Parameter] = Controller;
		}
	}
	return Call;
}

FString Usage()
{
	FString Text = TEXT("Usage: Mirefall [-project=DIR/Mirefall.uproject] [FUNCTION [ARGUMENT...]]\n\nFunctions:");
	for (const UFunction* Function : CallableFunctions())
	{
		// Collected apart because an output may be declared first: in LoadTxtIntoTArray, result
		// precedes FileNameA but is printed after the arrow.
		FString Outputs;
		Text += TEXT("\n  ") + Function->GetName();
		for (const UProperty* Parameter : Function->Properties)
		{
			if (Parameter->HasAnyPropertyFlags(CPF_OutParm))
			{
				Outputs += TEXT(" ") + Parameter->GetName();
			}
			else if (TakesArgument(Parameter))
			{
				Text += TEXT(" <") + Parameter->GetName() + TEXT(">");
			}
			else
			{
				Text += TEXT(" (") + Parameter->GetName() + TEXT(": the launcher's own)");
			}
		}
		Text += TEXT(" ->") + Outputs;
	}
	return Text + TEXT("\n\nA matrix is one argument: sixteen numbers, row after row, separated by blanks.");
}
