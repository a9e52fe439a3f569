/*
 * Forms the constant tables that describe a library class and hands the class to the object
 * registry. LibraryCreation and LibraryParams can be evaluated at compile time and differ between
 * classes just in what their template argument and parameters supply. AddLibrary passes on a
 * class's record, DeferLibrary the routines that construct and return the class.
 */
#pragma once

// What the records of the module's four function libraries have in common. They all list parameters last first.

#include "Kismet/BlueprintFunctionLibrary.h"
#include "TorvanePackage.h"
#include "UObject/NativeCall.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/RecordHash.h"

// A macro and not a constant, because TEXT needs a literal; the package's own record uses the
// narrow form.
#define TORVANE_PACKAGE_NAME "/Script/Torvane"

// A function adds its own flags to these, such as FUNC_BlueprintPure for LoadTxt.
inline constexpr uint32 LibraryFunction = FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable;

inline constexpr uint32 InputParm = CPF_Parm | CPF_NativeAccessSpecifierPublic;
inline constexpr uint32 OutputParm = InputParm | CPF_OutParm;
// Each set includes the one before, so a test for CPF_OutParm finds the return value too. ToJson
// and Usage depend on that.
inline constexpr uint32 ReturnParm = OutputParm | CPF_ReturnParm;

inline constexpr FObjectRoutine LibraryDependencies[] = {
	AsObject<UBlueprintFunctionLibrary::ConstructClass>,
	AsObject<TorvanePackage_Construct>,
};

template <class T>
using TLibraryRecord = TCompiledInClass<T, TorvaneClassPackage>;

// Name skips the first character of NativeName, the class prefix: "URWTextFile" gives
// "RWTextFile". A name passed without its prefix would lose a letter.
template <class T>
constexpr FClassCreation LibraryCreation(const TCHAR* NativeName, void (*Constructor)(const FObjectInitializer&))
{
	return {
		.PackageName = TEXT(TORVANE_PACKAGE_NAME),
		.Name = NativeName + 1,
		.RegisterNatives = T::RegisterNatives,
		.Size = sizeof(T),
		.ClassFlags = CLASS_Intrinsic,
		.CastFlags = 0,
		.ConfigName = TEXT("Engine"),
		.Constructor = Constructor,
		.VTableHelper = UBlueprintFunctionLibrary::VTableHelper,
		.AddReferencedObjects = UObject::AddReferencedObjects,
		.SuperClass = UBlueprintFunctionLibrary::StaticClass,
		.WithinClass = UObject::StaticClass,
		.bDynamic = false,
	};
}

template <class T>
constexpr FClassParams LibraryParams(std::span<const FFunctionLink> Functions)
{
	return {
		.StaticClass = T::StaticClass,
		.Dependencies = LibraryDependencies,
		.ClassFlags = CLASS_Native | CLASS_RequiredAPI,
		.Functions = Functions,
	};
}

inline void AddLibrary(const TCHAR* NativeName, const FCompiledInClass& Record)
{
	FObjectRegistry::Get().AddCompiledInClass(Record, NativeName, Record.Size, Record.Hash);
}

inline void DeferLibrary(const TCHAR* NativeName, FClassRoutine Construct, FClassRoutine StaticClass)
{
	FObjectRegistry::Get().DeferRegistration(Construct, StaticClass, NativeName, TorvaneClassPackage(),
		/*bDynamic=*/false, /*PathName=*/nullptr, /*SearchableValues=*/nullptr);
}
