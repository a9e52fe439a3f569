#pragma once

#include "CoreMinimal.h"
#include "UObject/Flags.h"
#include "UObject/ObjectMacros.h"

#include <new>

class UClass;
class UFunction;
class UObject;
class UWorld;
struct FEngineClassRegistrant;
struct FFrame;

/** What an object is constructed from. */
struct FObjectInitializer
{
	/** The storage in which a class's constructor is to construct the instance. */
	void* Object = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	uint32 Flags = 0;
};

/** The root of all engine objects. An object's outer must outlive it. */
class UObject
{
public:
	explicit UObject(const FObjectInitializer& Initializer);
	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;
	virtual ~UObject() = default;

	static UClass* StaticClass();
	static UClass* ConstructClass();
	static const FEngineClassRegistrant Registrant;

	/** The reference-collection routine of a class that holds no references. */
	static void AddReferencedObjects(UObject*) {}

	/** The construction routine for the retrieval of virtual tables. It creates no object. */
	static UObject* VTableHelper() { return nullptr; }

	/** Null for the objects that reflection itself is made of: packages, classes and their fields. */
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }

	bool HasAnyFlags(uint32 Mask) const { return (ObjectFlags & Mask) != 0; }
	void SetFlags(uint32 Mask) { ObjectFlags |= Mask; }

	/** The world to which the object belongs, or null. */
	virtual UWorld* GetWorld() const { return Outer ? Outer->GetWorld() : nullptr; }

private:
	friend class FObjectRegistry; // A class gets its outer and its name only when it is registered.

	UClass* Class;
	UObject* Outer;
	FName Name;
	uint32 ObjectFlags;
};

/** Constructs a T in the initializer's storage; does nothing if there is none. */
template <class T>
void ConstructInPlace(const FObjectInitializer& Initializer)
{
	if (Initializer.Object)
	{
		new (Initializer.Object) T(Initializer);
	}
}
