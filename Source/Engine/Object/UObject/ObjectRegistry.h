#pragma once

#include "UObject/Class.h"

#include <memory>
#include <type_traits>
#include <vector>

inline constexpr const TCHAR* CoreUObjectPackageName = TEXT("/Script/CoreUObject");
inline constexpr const TCHAR* EnginePackageName = TEXT("/Script/Engine");

/** Takes registrations during static initialization, builds reflected objects from them at start-up, and owns those. */
class FObjectRegistry
{
public:
	/** Tells the loader of an object that will come into being without being loaded. */
	struct FLoaderNote
	{
		FName Package;
		FName Object;
		FClassRoutine Construct;
	};

	/** The engine's instance: made on first use, never destroyed. */
	static FObjectRegistry& Get();

	/** Queues the creation of a class object. The record must last. A game reads neither the size nor the hash. */
	void AddCompiledInClass(const FCompiledInClass& Record, const TCHAR* ClassName, std::size_t Size, uint32 Hash);

	/**
	 * Queues the completion of a class, whose name comes with its one-letter prefix. A game has no use for the
	 * accessor, and the last three arguments concern classes generated at run time, of which this layer has none.
	 */
	void DeferRegistration(FClassRoutine ConstructClass, FClassRoutine StaticClass, const TCHAR* ClassName,
		const TCHAR* PackageName, bool bDynamic, const TCHAR* PathName, void (*SearchableValues)());

	/** Queues the building of a struct. */
	void AddCompiledInStruct(FStructRoutine ConstructStruct) { CompiledInStructs.push_back(ConstructStruct); }

	/** Works off the queues. Afterwards every queued class is complete and has its default object. */
	void ProcessNewlyLoadedObjects();

	/** From here on the loader is told of no more classes. */
	void EndInitialLoading() { bInitialLoading = false; }

	// Each of these fills the slot early, so that the routines it calls may ask for the object under construction.

	/** Creates a class object, which then waits for registration. */
	void Construct(UClass*& Slot, const FClassCreation& Creation);

	/** Completes a class object, once. */
	void Construct(UClass*& Slot, const FClassParams& Params);

	/** Completes a package, once. It creates none: the slot stays empty until a class of the package is registered. */
	void Construct(UPackage*& Slot, const FPackageParams& Params);

	/** Builds a function, once, and its class before it. */
	void Construct(UFunction*& Slot, const FFunctionRecord& Record);

	/** Builds a struct. */
	void Construct(UStruct*& Slot, const FStructRecord& Record);

	/** Null if there is none. A package has no outer. */
	UObject* FindObject(const UObject* Outer, FName Name) const;

	/** In the order of their making. */
	const std::vector<std::unique_ptr<UObject>>& GetObjects() const { return Objects; }
	const std::vector<FLoaderNote>& GetLoaderNotes() const { return LoaderNotes; }

private:
	template <class T>
	T& Own(std::unique_ptr<T> Object);

	template <class T>
	T& Make(UObject* Outer, FName Name);

	UPackage& CompiledInPackage(FName Name);
	void Register(UClass& Class);
	void CreateDefaultObjects(std::vector<UClass*> Classes);
	UProperty& MakeProperty(UObject& Outer, const FPropertyRecord& Record);
	void AddProperties(UStruct& Owner, std::span<const FPropertyRecord> Records);

	std::vector<const FCompiledInClass*> CompiledInClasses;
	std::vector<UClass*> WaitingClasses;
	std::vector<FStructRoutine> CompiledInStructs;
	std::vector<FClassRoutine> DeferredRegistrations;
	std::vector<FLoaderNote> LoaderNotes;
	bool bInitialLoading = true;

	std::vector<std::unique_ptr<UObject>> Objects;
};

/** The body of every construct routine: the first call builds the record's object, each later one tests a pointer. */
template <const auto& Record>
auto* ConstructOnce()
{
	static constinit typename std::remove_cvref_t<decltype(Record)>::FBuilds* Slot = nullptr;
	if (!Slot)
	{
		FObjectRegistry::Get().Construct(Slot, Record);
	}
	return Slot;
}
