#pragma once

// The layer's own classes take the same road as a module's, but have no functions, so one template describes them all.

#include "UObject/ObjectRegistry.h"
#include "UObject/RecordHash.h"

template <class T, const TCHAR* const& PackageName>
struct TEngineClass
{
	static const TCHAR* ClassPackage() { return PackageName; }
	static void RegisterNatives() {}

	static constexpr FClassCreation Creation(const TCHAR* NativeName, uint32 Flags)
	{
		FClassRoutine SuperClass = nullptr;
		if constexpr (!std::is_same_v<T, UObject>)
		{
			SuperClass = T::Super::StaticClass;
		}
		return {PackageName, NativeName + 1, RegisterNatives, sizeof(T), Flags | CLASS_Intrinsic, 0, TEXT("Engine"),
			ConstructInPlace<T>, UObject::VTableHelper, UObject::AddReferencedObjects, SuperClass, UObject::StaticClass,
			false};
	}

	static UObject* ConstructSuper()
	{
		if constexpr (!std::is_same_v<T, UObject>)
		{
			return T::Super::ConstructClass();
		}
		return nullptr;
	}

	static constexpr FObjectRoutine Dependencies[] = {ConstructSuper};
	static constexpr FClassParams Params{T::StaticClass, Dependencies, CLASS_Native};
	static constexpr TCompiledInClass<T, ClassPackage> Record{FRecordHash::Of(PackageName, Params)};
};

/** Queues an engine class during static initialization. */
struct FEngineClassRegistrant
{
	FEngineClassRegistrant(
		const TCHAR* NativeName, const FCompiledInClass& Record, FClassRoutine Construct, FClassRoutine StaticClass)
	{
		FObjectRegistry& Registry = FObjectRegistry::Get();
		Registry.AddCompiledInClass(Record, NativeName, Record.Size, Record.Hash);
		Registry.DeferRegistration(Construct, StaticClass, NativeName, Record.ClassPackage(), false, nullptr, nullptr);
	}
};

#define DEFINE_ENGINE_CLASS(T, PackageName, Flags) \
	UClass* T::StaticClass() \
	{ \
		static constexpr FClassCreation Creation = TEngineClass<T, PackageName>::Creation(TEXT(#T), Flags); \
		return ConstructOnce<Creation>(); \
	} \
	UClass* T::ConstructClass() \
	{ \
		return ConstructOnce<TEngineClass<T, PackageName>::Params>(); \
	} \
	const FEngineClassRegistrant T::Registrant( \
		TEXT(#T), TEngineClass<T, PackageName>::Record, ConstructClass, StaticClass)
