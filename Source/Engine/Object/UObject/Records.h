#pragma once

// The constant data from which the registry builds reflected objects. Narrow texts are UTF-8.

#include "UObject/Object.h"

#include <span>

class UPackage;
class UStruct;

using FClassRoutine = UClass* (*)();
using FObjectRoutine = UObject* (*)();
using FStructRoutine = UStruct* (*)();
using FNativeEntry = void (*)(UObject* Context, FFrame& Stack, void* Result);

enum class EPropertyType : uint32
{
	Bool,
	Float,
	String,
	Array,
	Struct,
	Object,
};

struct FPropertyRecord
{
	const char* Name;
	EPropertyType Type;
	uint32 Flags = CPF_None;
	const FPropertyRecord* Element = nullptr; ///< Of an array.
	FClassRoutine Class = nullptr;            ///< Of an object reference.
	FStructRoutine Struct = nullptr;          ///< Of a struct.
	std::size_t Offset = 0;                   ///< Of a struct's member, in bytes.
};

struct FStructRecord
{
	using FBuilds = UStruct;

	const TCHAR* PackageName;
	const char* Name;
	FStructRoutine Super;                     ///< May be null.
	std::span<const FPropertyRecord> Members; ///< Last first.
};

/** A function's declaration. */
struct FFunctionRecord
{
	using FBuilds = UFunction;

	const char* Name;
	FClassRoutine Outer;
	uint32 Flags;
	std::span<const FPropertyRecord> Parameters; ///< Last first.
};

struct FFunctionLink
{
	UFunction* (*Construct)();
	const char* Name;
};

struct FNativeRow
{
	const char* Name;
	FNativeEntry Entry;
};

/** What a class object is created from. */
struct FClassCreation
{
	using FBuilds = UClass;

	const TCHAR* PackageName;
	const TCHAR* Name;
	void (*RegisterNatives)();
	std::size_t Size;
	uint32 ClassFlags;
	uint64 CastFlags;
	const TCHAR* ConfigName;
	void (*Constructor)(const FObjectInitializer&);
	FObjectRoutine VTableHelper;
	void (*AddReferencedObjects)(UObject*);
	FClassRoutine SuperClass; ///< Null for the root class.
	FClassRoutine WithinClass;
	bool bDynamic;
};

/** What a class object is completed from. */
struct FClassParams
{
	using FBuilds = UClass;

	FClassRoutine StaticClass;
	std::span<const FObjectRoutine> Dependencies;
	uint32 ClassFlags;
	std::span<const FFunctionLink> Functions;
	std::span<const FPropertyRecord> Properties; ///< Last first.
	const char* ConfigName = nullptr;            ///< Null keeps the name given at creation.
	bool bAbstract = false;
	std::span<const FClassRoutine> Interfaces;
};

struct FPackageParams
{
	using FBuilds = UPackage;

	const char* Name;
	uint32 PackageFlags;
	uint32 BodyHash;
	uint32 DeclarationsHash;
	std::span<const FObjectRoutine> Singletons;
};

/** Lets a routine that returns a class or a package stand in a list of object routines. */
template <auto Routine>
UObject* AsObject()
{
	return Routine();
}

/** Tells the engine that a class is compiled into the program. */
struct FCompiledInClass
{
	constexpr FCompiledInClass(std::size_t InSize, uint32 InHash) : Size(InSize), Hash(InHash) {}

	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	std::size_t Size;
	uint32 Hash;
	UClass* PreviousClass = nullptr;
	bool bChanged = false;

protected:
	~FCompiledInClass() = default;
};

template <class T, const TCHAR* (*PackageRoutine)()>
struct TCompiledInClass final : FCompiledInClass
{
	constexpr explicit TCompiledInClass(uint32 InHash) : FCompiledInClass(sizeof(T), InHash) {}

	UClass* Register() const override { return T::StaticClass(); }
	const TCHAR* ClassPackage() const override { return PackageRoutine(); }
};
