#pragma once

// The objects that reflection is made of. The registry builds and owns them all.

#include "UObject/Records.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class UPackage : public UObject
{
public:
	using UObject::UObject;

	uint32 PackageFlags = 0;
	std::array<uint32, 4> Guid{};
};

class UField : public UObject
{
public:
	using UObject::UObject;

	UField* Next = nullptr;
};

class UProperty : public UField
{
public:
	using UField::UField;

	bool HasAnyPropertyFlags(uint32 Mask) const { return (PropertyFlags & Mask) != 0; }

	EPropertyType Type{};
	uint32 PropertyFlags = CPF_None;
	UProperty* Inner = nullptr;      ///< Of an array.
	UClass* PropertyClass = nullptr; ///< Of an object reference.
	UStruct* Struct = nullptr;       ///< Of a struct.
	std::size_t Offset = 0;          ///< Of a struct's member, in bytes.

	/** Its place among its owner's properties, and so a parameter's place among a frame's locals. */
	std::size_t Index = 0;
};

/** Something that has fields. */
class UStruct : public UField
{
public:
	using UField::UField;

	/** Puts the field at the head of the list. */
	void AddField(UField& Field);

	/** Gathers and numbers the properties, once all fields are there. */
	void Link();

	UStruct* SuperStruct = nullptr;
	UField* Children = nullptr;
	std::vector<const UProperty*> Properties;
};

/** Its properties are its parameters, in declaration order, with the result last. */
class UFunction : public UStruct
{
public:
	using UStruct::UStruct;

	UClass* GetOwnerClass() const;

	uint32 FunctionFlags = 0;

	/** Null if its class registered no entry under its name. */
	FNativeEntry NativeEntry = nullptr;
};

class UClass : public UStruct
{
public:
	struct FNativeFunction
	{
		FName Name;
		FNativeEntry Entry;
	};

	explicit UClass(const FClassCreation& InCreation);

	/** Appends the rows to the native-function lookup. */
	void RegisterNativeFunctions(std::span<const FNativeRow> Rows);

	/** Null if no row has that name. */
	FNativeEntry FindNativeEntry(FName FunctionName) const;

	/** Null if the class has no such function. */
	UFunction* FindFunctionByName(FName FunctionName) const;

	/** Runs the class's constructor in new storage. What comes of it is whatever C++ type that constructor makes. */
	std::unique_ptr<UObject> CreateInstance(UObject* InOuter, FName InName = {}, uint32 InFlags = 0);

	const FClassCreation Creation;
	uint32 ClassFlags;
	FName ClassConfigName;
	UClass* ClassWithin = nullptr;
	UObject* ClassDefaultObject = nullptr;
	std::vector<UClass*> Interfaces;
	std::vector<FNativeFunction> NativeFunctionLookup;
	std::map<FName, UFunction*> FunctionMap;
};

/** There is no garbage collector: an object lives as long as somebody holds what this returns. */
template <class T>
std::shared_ptr<T> NewObject(UObject* Outer = nullptr)
{
	return std::dynamic_pointer_cast<T>(std::shared_ptr(T::StaticClass()->CreateInstance(Outer)));
}
