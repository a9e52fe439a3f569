/*
 * Sets up and makes a call of a reflected native function: the constructor fills in empty values
 * and writes the code that names the arguments, and Execute hands both to the native entry.
 */
#include "UObject/ScriptCall.h"

static FValue EmptyValue(EPropertyType Type)
{
	switch (Type)
	{
	case EPropertyType::Bool:
		return false;
	case EPropertyType::Float:
		return 0.0F;
	case EPropertyType::String:
		return FString();
	case EPropertyType::Array:
		return TArray<FString>();
	case EPropertyType::Struct:
		return FMatrix{};
	case EPropertyType::Object:
		return static_cast<UObject*>(nullptr);
	}
	std::unreachable();
}

FScriptCall::FScriptCall(const UFunction& InFunction) : Function(InFunction)
{
	for (const UProperty* Parameter : Function.Properties)
	{
		Values.push_back(EmptyValue(Parameter->Type));
		if (!Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			// Both opcodes index the same values, since Execute passes them as locals and
			// constants alike.
			Code.push_back(Parameter->HasAnyPropertyFlags(CPF_OutParm) ? EX_LocalVariable : EX_Constant);
			Code.push_back(static_cast<uint8>(Parameter->Index));
		}
	}
	Code.push_back(EX_EndFunctionParms);
}

void FScriptCall::Execute()
{
	UObject* Context = Function.GetOwnerClass()->ClassDefaultObject;
	FFrame Stack{.Object = Context, .Code = Code.data(), .Locals = Values, .Constants = Values};
	// The result goes into the last value, so the result must be the function's last property.
	Function.NativeEntry(Context, Stack, AddressOf(Values.back()));
}
