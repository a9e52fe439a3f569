#include "UObject/Class.h"

#include <algorithm>
#include <new>

void UStruct::AddField(UField& Field)
{
	Field.Next = std::exchange(Children, &Field);
}

void UStruct::Link()
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (auto* Property = dynamic_cast<UProperty*>(Field))
		{
			Property->Index = Properties.size();
			Properties.push_back(Property);
		}
	}
}

UClass* UFunction::GetOwnerClass() const
{
	return static_cast<UClass*>(GetOuter());
}

UClass::UClass(const FClassCreation& InCreation)
	: UStruct(FObjectInitializer{}), Creation(InCreation), ClassFlags(InCreation.ClassFlags | CLASS_Native)
{
}

void UClass::RegisterNativeFunctions(std::span<const FNativeRow> Rows)
{
	for (const FNativeRow& Row : Rows)
	{
		NativeFunctionLookup.push_back({Row.Name, Row.Entry});
	}
}

FNativeEntry UClass::FindNativeEntry(FName FunctionName) const
{
	const auto Found = std::ranges::find(NativeFunctionLookup, FunctionName, &FNativeFunction::Name);
	return Found == NativeFunctionLookup.end() ? nullptr : Found->Entry;
}

UFunction* UClass::FindFunctionByName(FName FunctionName) const
{
	const auto Found = FunctionMap.find(FunctionName);
	return Found == FunctionMap.end() ? nullptr : Found->second;
}

std::unique_ptr<UObject> UClass::CreateInstance(UObject* InOuter, FName InName, uint32 InFlags)
{
	void* Storage = ::operator new(Creation.Size);
	Creation.Constructor({.Object = Storage, .Class = this, .Outer = InOuter, .Name = InName, .Flags = InFlags});

	// Classes have one base each, so the UObject lies at the start of the storage.
	return std::unique_ptr<UObject>(std::launder(static_cast<UObject*>(Storage)));
}
