#include "UObject/ObjectRegistry.h"

#include <algorithm>

namespace
{
FName DefaultObjectName(FName ClassName)
{
	return TEXT("Default__") + ClassName.ToString();
}

/** The default objects of the engine's two packages come before all others. */
int DefaultObjectRank(const UClass* Class)
{
	const FName Package = Class->GetOuter()->GetFName();
	return Package == CoreUObjectPackageName ? 0 : Package == EnginePackageName ? 1 : 2;
}
}

FObjectRegistry& FObjectRegistry::Get()
{
	static auto& Registry = *new FObjectRegistry;
	return Registry;
}

template <class T>
T& FObjectRegistry::Own(std::unique_ptr<T> Object)
{
	return static_cast<T&>(*Objects.emplace_back(std::move(Object)));
}

template <class T>
T& FObjectRegistry::Make(UObject* Outer, FName Name)
{
	return Own(std::make_unique<T>(FObjectInitializer{.Outer = Outer, .Name = Name}));
}

UObject* FObjectRegistry::FindObject(const UObject* Outer, FName Name) const
{
	const auto Found = std::ranges::find_if(
		Objects, [&](const auto& Object) { return Object->Outer == Outer && Object->Name == Name; });
	return Found == Objects.end() ? nullptr : Found->get();
}

// Static initialization

void FObjectRegistry::AddCompiledInClass(const FCompiledInClass& Record, const TCHAR* ClassName, std::size_t, uint32)
{
	[[maybe_unused]] const FName EnteredIntoTheNameTable(ClassName);
	CompiledInClasses.push_back(&Record);
}

void FObjectRegistry::DeferRegistration(FClassRoutine ConstructClass, FClassRoutine, const TCHAR* ClassName,
	const TCHAR* PackageName, bool, const TCHAR*, void (*)())
{
	if (bInitialLoading)
	{
		const FName ObjectName(ClassName + 1);
		LoaderNotes.push_back({PackageName, ObjectName, ConstructClass});
		LoaderNotes.push_back({PackageName, DefaultObjectName(ObjectName), ConstructClass});
	}
	DeferredRegistrations.push_back(ConstructClass);
}

// Start-up

void FObjectRegistry::ProcessNewlyLoadedObjects()
{
	for (const FCompiledInClass* Record : std::exchange(CompiledInClasses, {}))
	{
		Record->Register();
	}

	while (!WaitingClasses.empty() || !CompiledInStructs.empty() || !DeferredRegistrations.empty())
	{
		for (UClass* Class : std::exchange(WaitingClasses, {}))
		{
			Register(*Class);
		}

		for (const FStructRoutine ConstructStruct : std::exchange(CompiledInStructs, {}))
		{
			ConstructStruct();
		}

		std::vector<UClass*> Completed;
		for (const FClassRoutine ConstructClass : std::exchange(DeferredRegistrations, {}))
		{
			Completed.push_back(ConstructClass());
		}
		CreateDefaultObjects(std::move(Completed));
	}
}

UPackage& FObjectRegistry::CompiledInPackage(FName Name)
{
	auto* Found = static_cast<UPackage*>(FindObject(nullptr, Name));
	UPackage& Package = Found ? *Found : Make<UPackage>(nullptr, Name);
	Package.PackageFlags |= PKG_CompiledIn;
	return Package;
}

void FObjectRegistry::Register(UClass& Class)
{
	Class.Outer = &CompiledInPackage(Class.Creation.PackageName);
	Class.Name = Class.Creation.Name;
	Class.ClassConfigName = Class.Creation.ConfigName;
	if (const auto* Base = static_cast<const UClass*>(Class.SuperStruct))
	{
		Class.ClassFlags |= Base->ClassFlags & CLASS_Inherit;
	}
}

void FObjectRegistry::CreateDefaultObjects(std::vector<UClass*> Classes)
{
	std::ranges::stable_sort(Classes, {}, DefaultObjectRank);
	for (UClass* Class : Classes)
	{
		Class->ClassDefaultObject =
			&Own(Class->CreateInstance(Class->Outer, DefaultObjectName(Class->Name), RF_ClassDefaultObject));
	}
}

// Construction from records

void FObjectRegistry::Construct(UClass*& Slot, const FClassCreation& Creation)
{
	UClass& Class = Own(std::make_unique<UClass>(Creation));
	Slot = &Class;
	Class.ClassWithin = Creation.WithinClass();
	Class.SuperStruct = Creation.SuperClass ? Creation.SuperClass() : nullptr;
	WaitingClasses.push_back(&Class);
	Creation.RegisterNatives();
}

void FObjectRegistry::Construct(UClass*& Slot, const FClassParams& Params)
{
	const auto IsConstructed = [&Slot] { return Slot && (Slot->ClassFlags & CLASS_Constructed); };
	if (IsConstructed())
	{
		return;
	}
	for (const FObjectRoutine Dependency : Params.Dependencies)
	{
		Dependency();
	}
	Slot = Params.StaticClass();
	if (IsConstructed())
	{
		return;
	}

	UClass& Class = *Slot;
	if (std::erase(WaitingClasses, &Class) > 0)
	{
		Register(Class);
	}
	Class.ClassFlags |= Params.ClassFlags | CLASS_Constructed;

	for (const FFunctionLink& Link : Params.Functions)
	{
		UFunction* Function = Link.Construct();
		Class.AddField(*Function);
		Class.FunctionMap[Link.Name] = Function;
	}
	AddProperties(Class, Params.Properties);
	if (Params.ConfigName)
	{
		Class.ClassConfigName = Params.ConfigName;
	}
	for (const FClassRoutine Interface : Params.Interfaces)
	{
		Class.Interfaces.push_back(Interface());
	}
	Class.Link();
}

void FObjectRegistry::Construct(UPackage*& Slot, const FPackageParams& Params)
{
	if (Slot)
	{
		return;
	}
	Slot = static_cast<UPackage*>(FindObject(nullptr, Params.Name));
	if (!Slot)
	{
		return;
	}
	Slot->PackageFlags |= Params.PackageFlags;
	Slot->Guid = {Params.BodyHash, Params.DeclarationsHash, 0, 0};
	for (const FObjectRoutine Singleton : Params.Singletons)
	{
		Singleton();
	}
}

void FObjectRegistry::Construct(UFunction*& Slot, const FFunctionRecord& Record)
{
	// If the class is built only now, it builds this function on the way.
	UClass* Class = Record.Outer();
	if (Slot)
	{
		return;
	}
	Slot = &Make<UFunction>(Class, Record.Name);
	Slot->FunctionFlags = Record.Flags;
	if (Record.Flags & FUNC_Native)
	{
		Slot->NativeEntry = Class->FindNativeEntry(Slot->Name);
	}
	AddProperties(*Slot, Record.Parameters);
	Slot->Link();
}

void FObjectRegistry::Construct(UStruct*& Slot, const FStructRecord& Record)
{
	Slot = &Make<UStruct>(&CompiledInPackage(Record.PackageName), Record.Name);
	Slot->SuperStruct = Record.Super ? Record.Super() : nullptr;
	AddProperties(*Slot, Record.Members);
	Slot->Link();
}

UProperty& FObjectRegistry::MakeProperty(UObject& Outer, const FPropertyRecord& Record)
{
	auto& Property = Make<UProperty>(&Outer, Record.Name);
	Property.Type = Record.Type;
	Property.PropertyFlags = Record.Flags;
	Property.Inner = Record.Element ? &MakeProperty(Property, *Record.Element) : nullptr;
	Property.PropertyClass = Record.Class ? Record.Class() : nullptr;
	Property.Struct = Record.Struct ? Record.Struct() : nullptr;
	Property.Offset = Record.Offset;
	return Property;
}

void FObjectRegistry::AddProperties(UStruct& Owner, std::span<const FPropertyRecord> Records)
{
	for (const FPropertyRecord& Record : Records)
	{
		Owner.AddField(MakeProperty(Owner, Record));
	}
}
