#include "UObject/Frame.h"

#include <algorithm>

static void CopyValue(void* Destination, const FValue& Source)
{
	std::visit([Destination]<class T>(const T& Value) { *static_cast<T*>(Destination) = Value; }, Source);
}

void* AddressOf(FValue& Value)
{
	return std::visit([](auto& Held) -> void* { return &Held; }, Value);
}

void FFrame::Step(void* Destination)
{
	switch (static_cast<EOpcode>(*Code++))
	{
	case EX_LocalVariable:
		MostRecentPropertyAddress = AddressOf(Locals[*Code]);
		CopyValue(Destination, Locals[*Code++]);
		break;
	case EX_Constant:
		CopyValue(Destination, Constants[*Code++]);
		break;
	case EX_EndFunctionParms:
		break;
	}
}

void FFrame::StepExplicitProperty(void* Destination, const UProperty& Property)
{
	if (Property.HasAnyPropertyFlags(CPF_OutParm))
	{
		const auto Record = std::ranges::find(OutParms, &Property, &FOutParmRec::Property);
		MostRecentPropertyAddress = Record == OutParms.end() ? nullptr : Record->Address;
	}
	else
	{
		MostRecentPropertyAddress = AddressOf(Locals[Property.Index]);
		CopyValue(Destination, Locals[Property.Index]);
	}
}

void FFrame::TakeParameter(void* Destination)
{
	if (Code)
	{
		Step(Destination);
	}
	else
	{
		const auto& Property = static_cast<const UProperty&>(*PropertyChainForCompiledIn);
		PropertyChainForCompiledIn = Property.Next;
		StepExplicitProperty(Destination, Property);
	}
}

void FFrame::FinishParameters()
{
	if (Code)
	{
		++Code;
	}
}
