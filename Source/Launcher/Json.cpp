/*
 * Writes a call's outputs as JSON, with strings escaped so that the text stays on one line and
 * holds no unpaired surrogate. ToJson goes through the parameters in order and leaves the inputs
 * out. ValueToJson picks the form by the type that the value holds.
 */
#include "Json.h"

#include "Unicode.h"

namespace
{
bool IsControl(TCHAR Unit)
{
	return Unit < 0x20 || (Unit >= 0x7F && Unit <= 0x9F);
}

void AppendUnit(FString& Json, TCHAR Unit)
{
	if (IsControl(Unit) || IsSurrogate(Unit))
	{
		Json += TEXT("\\u");
		for (int Shift = 12; Shift >= 0; Shift -= 4)
		{
			Json.AppendChar(TEXT("0123456789abcdef")[Unit >> Shift & 0xF]);
		}
		return;
	}
	if (Unit == u'"' || Unit == u'\\')
	{
		Json.AppendChar(u'\\');
	}
	Json.AppendChar(Unit);
}

FString Quoted(const FString& Text)
{
	FString Json = TEXT("\"");
	for (std::u16string_view Rest = Text.View(); !Rest.empty();)
	{
		// A whole pair is copied as it stands, so a surrogate that reaches AppendUnit has no
		// partner.
		if (StartsWithSurrogatePair(Rest))
		{
			Json += FString(2, Rest.data());
			Rest.remove_prefix(2);
		}
		else
		{
			AppendUnit(Json, Rest.front());
			Rest.remove_prefix(1);
		}
	}
	Json += TEXT("\"");
	return Json;
}

FString ValueToJson(const FValue& Value)
{
	if (const auto* Text = std::get_if<FString>(&Value))
	{
		return Quoted(*Text);
	}
	if (const auto* Lines = std::get_if<TArray<FString>>(&Value))
	{
		FString Json = TEXT("[");
		for (int32 Index = 0; Index < Lines->Num(); ++Index)
		{
			Json += (Index > 0 ? TEXT(",") : TEXT("")) + Quoted((*Lines)[Index]);
		}
		return Json + TEXT("]");
	}
	// A value of any other type makes std::get throw std::bad_variant_access.
	return std::get<bool>(Value) ? TEXT("true") : TEXT("false");
}
}

FString ToJson(const FScriptCall& Call)
{
	FString Json = TEXT("{\"Function\":") + Quoted(Call.GetFunction().GetName());
	for (const UProperty* Parameter : Call.GetFunction().Properties)
	{
		if (Parameter->HasAnyPropertyFlags(CPF_OutParm))
		{
			Json += TEXT(",") + Quoted(Parameter->GetName()) + TEXT(":") + ValueToJson(Call[*Parameter]);
		}
	}
	return Json + TEXT("}");
}
