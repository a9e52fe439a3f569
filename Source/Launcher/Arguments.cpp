#include "Arguments.h"

#include "UObject/ObjectRegistry.h"
#include "Unicode.h"

#include <algorithm>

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

bool TakesArgument(const UProperty* Parameter)
{
	return !Parameter->HasAnyPropertyFlags(CPF_OutParm);
}

FString Number(std::size_t Value)
{
	return ToUtf16(std::to_string(Value));
}
}

FScriptCall PrepareCall(std::span<const std::u16string> Words)
{
	const UFunction& Function = FindFunction(Words.front());
	const std::span Arguments = Words.subspan(1);

	const auto Wanted = static_cast<std::size_t>(std::ranges::count_if(Function.Properties, TakesArgument));
	if (Arguments.size() != Wanted)
	{
		throw FMisuse{TEXT("Wrong number of arguments: ") + Function.GetName() + TEXT(" takes ") + Number(Wanted) +
			TEXT(", not ") + Number(Arguments.size()) + TEXT(".")};
	}

	FScriptCall Call(Function);
	auto Argument = Arguments.begin();
	for (const UProperty* Parameter : Function.Properties)
	{
		if (TakesArgument(Parameter))
		{
			Call[*Parameter] = FString(*Argument++);
		}
	}
	return Call;
}

FString Usage()
{
	FString Text = TEXT("Usage: Mirefall [-project=DIR/Mirefall.uproject] [FUNCTION [ARGUMENT...]]\n\nFunctions:");
	for (const UFunction* Function : CallableFunctions())
	{
		FString Outputs;
		Text += TEXT("\n  ") + Function->GetName();
		for (const UProperty* Parameter : Function->Properties)
		{
			if (Parameter->HasAnyPropertyFlags(CPF_OutParm))
			{
				Outputs += TEXT(" ") + Parameter->GetName();
			}
			else
			{
				Text += TEXT(" <") + Parameter->GetName() + TEXT(">");
			}
		}
		Text += TEXT(" ->") + Outputs;
	}
	return Text;
}
