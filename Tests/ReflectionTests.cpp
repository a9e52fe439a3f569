/*
 * Checks what registration and startup leave behind: the order of registrations, the loader's
 * notes, and the package, classes, structs, functions and default objects in the registry. Tests
 * of the finished state read the global registry and compare it with the Libraries table. Tests
 * that need something not yet built use a registry of their own. Order is judged by the place of
 * objects in the registry's list or of names in the name table.
 */
#include "Support/Support.h"

#include "CUDABlueprint.h"
#include "GamepadDetection.h"
#include "HandleLostFocus.h"
#include "RWTextFile.h"
#include "TorvanePackage.h"
#include "UObject/EngineClass.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace
{
// The rows stand in the order in which the module registers its classes. Several tests compare
// whole lists with this order, so a row can't be moved freely.
const struct FLibrary
{
	FString Name;
	FClassRoutine StaticClass;
	FClassRoutine Construct;
	// The same as for UObject unless the class adds members, as URWTextFile does with its
	// StringArray.
	std::size_t Size;
} Libraries[] = {
	{TEXT("CUDABlueprint"), UCUDABlueprint::StaticClass, UCUDABlueprint_ConstructClass, sizeof(UObject)},
	{TEXT("GamepadDetection"), UGamepadDetection::StaticClass, UGamepadDetection_ConstructClass, sizeof(UObject)},
	{TEXT("HandleLostFocus"), UHandleLostFocus::StaticClass, UHandleLostFocus_ConstructClass, sizeof(UObject)},
	{TEXT("RWTextFile"), URWTextFile::StaticClass, URWTextFile_ConstructClass, sizeof(URWTextFile)},
};
}

// Each registration enters names into the name table, whose order therefore tells the order of the registrations.
TEST(Registration, RunsModuleFirstThenEachClassTwiceThenTheEngine)
{
	std::vector<FName> Names = {"Torvane"};
	for (const FLibrary& Library : Libraries)
	{
		// Each class enters three names in turn: with its prefix, without it, and that of its
		// default object. Looking up a name that is already in the table doesn't move it, so
		// building this list leaves the order as it was.
		Names.insert(Names.end(), {TEXT("U") + Library.Name, Library.Name, TEXT("Default__") + Library.Name});
	}
	// Which of these two comes first is left open. The earlier one is taken, and even that must
	// follow all names of the module.
	Names.emplace_back(std::min(FName("UObject"), FName("UBlueprintFunctionLibrary")));

	EXPECT_THAT(Names, testing::WhenSorted(ElementsAreArray(Names)));
	EXPECT_EQ(BeforeStartup.ObjectCount, 0U) << "registration only queues";
}

TEST(Registration, TellsTheLoaderOfEachClassAndItsDefaultObject)
{
	std::vector<std::pair<FName, FClassRoutine>> Noted, Expected;
	for (const auto& Note : FObjectRegistry::Get().GetLoaderNotes())
	{
		// The engine's own packages leave notes as well, which are passed over.
		if (Note.Package == "/Script/Torvane")
		{
			Noted.emplace_back(Note.Object, Note.Construct);
		}
	}
	for (const FLibrary& Library : Libraries)
	{
		Expected.emplace_back(Library.Name, Library.Construct);
		Expected.emplace_back(TEXT("Default__") + Library.Name, Library.Construct);
	}
	EXPECT_EQ(Noted, Expected);
}

TEST(Reflection, StartupCompletesThePackageAndItsClasses)
{
	const FObjectRegistry& Registry = FObjectRegistry::Get();
	// Counted before the routines are called again below, so that the last check can show that
	// they built nothing more.
	const std::size_t ObjectCount = Registry.GetObjects().size();

	auto* Package = dynamic_cast<UPackage*>(Registry.FindObject(nullptr, "/Script/Torvane"));
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package->PackageFlags, 0x10U);
	// Only the first two words carry hashes, and they need only differ from zero, so the test
	// survives a change of the declarations.
	EXPECT_THAT(Package->Guid, ElementsAre(testing::Ne(0U), testing::Ne(0U), 0U, 0U));
	EXPECT_EQ(TorvanePackage_Construct(), Package);

	for (const FLibrary& Library : Libraries)
	{
		SCOPED_TRACE(testing::PrintToString(Library.Name));
		auto* Class = dynamic_cast<UClass*>(Registry.FindObject(Package, Library.Name));
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->GetName(), Library.Name);
		EXPECT_EQ(Class->ClassFlags, 0x100080 | CLASS_Intrinsic | CLASS_Constructed);
		EXPECT_EQ(Class->SuperStruct, UBlueprintFunctionLibrary::StaticClass());
		EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
		EXPECT_EQ(Class->ClassConfigName, "Engine");
		EXPECT_EQ(Class->Creation.Size, Library.Size);
		EXPECT_THAT(Class->Properties, IsEmpty());
		EXPECT_THAT(Class->Interfaces, IsEmpty());

		const UObject* Default = Registry.FindObject(Package, TEXT("Default__") + Library.Name);
		ASSERT_NE(Default, nullptr);
		EXPECT_EQ(Default, Class->ClassDefaultObject);
		EXPECT_EQ(Default->GetClass(), Class);

		EXPECT_EQ(Library.StaticClass(), Class);
		EXPECT_EQ(Library.Construct(), Class);
	}
	EXPECT_EQ(Registry.GetObjects().size(), ObjectCount) << "asking again builds nothing";
}

TEST(Reflection, StartupCreatesClassesThenBuildsStructsThenFunctions)
{
	std::string Kinds;
	for (const auto& Object : FObjectRegistry::Get().GetObjects())
	{
		// Compares the exact type. A dynamic_cast to UStruct would also accept classes and
		// functions, which derive from it.
		const std::type_info& Type = typeid(*Object);
		Kinds += Type == typeid(UClass) ? "C" : Type == typeid(UStruct) ? "S" : Type == typeid(UFunction) ? "F" : "";
	}
	// Shrinks each run of equal letters to one, so "CCSSSF" becomes "CSF". A class created after
	// the structs would leave a second C and fail the test.
	Kinds.erase(std::unique(Kinds.begin(), Kinds.end()), Kinds.end());
	EXPECT_EQ(Kinds, "CSF");
}

TEST(Reflection, ThePackagesIdentifierIsTheBodyHashThenTheDeclarationsHash)
{
	// Occupant names the package before the package's own description arrives. The hashes must
	// still reach the package that stands there by then.
	FObjectRegistry Registry;
	UStruct* Occupant = nullptr;
	Registry.Construct(Occupant, {TEXT("/Script/Late"), "Occupant"});

	UPackage* Package = nullptr;
	Registry.Construct(Package, {.Name = "/Script/Late", .BodyHash = 1, .DeclarationsHash = 2});
	EXPECT_THAT(Package->Guid, ElementsAre(1U, 2U, 0U, 0U));
}

TEST(Reflection, DefaultObjectsComeCoreFirstThenEngineThenTheModuleInOrder)
{
	std::vector<FName> Packages;
	std::vector<FString> ModuleClasses;
	for (const auto& Object : FObjectRegistry::Get().GetObjects())
	{
		if (Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			Packages.push_back(Object->GetOuter()->GetFName());
			if (Packages.back() == "/Script/Torvane")
			{
				ModuleClasses.push_back(Object->GetClass()->GetName());
			}
		}
	}
	// Only neighbours are merged, so a package whose default objects were split by those of
	// another would appear twice and fail.
	Packages.erase(std::unique(Packages.begin(), Packages.end()), Packages.end());

	EXPECT_THAT(Packages, ElementsAre("/Script/CoreUObject", "/Script/Engine", "/Script/Torvane"));
	EXPECT_THAT(ModuleClasses, ElementsAre(Libraries[0].Name, Libraries[1].Name, Libraries[2].Name, Libraries[3].Name));
}

TEST(Reflection, InstancesHaveTheirConstructorsTypeAndReleaseEverything)
{
	// The class adds nothing to its base, so its constructor makes a plain
	// UBlueprintFunctionLibrary. The reference matters: typeid then looks at the object itself and
	// not at the declared type.
	const UObject& Plain = *UCUDABlueprint::StaticClass()->ClassDefaultObject;
	EXPECT_EQ(typeid(Plain), typeid(UBlueprintFunctionLibrary));

	// The block below ends before the counts are compared, so the instance, its array and the
	// string in it must all have been released by then.
	FWatchedMalloc Malloc;
	{
		const auto Instance = URWTextFile::StaticClass()->CreateInstance(nullptr);
		TArray<FString>& Strings = dynamic_cast<URWTextFile&>(*Instance).StringArray;
		EXPECT_EQ(Strings.Num(), 0);
		Strings.Add(TEXT("long enough to need storage of its own"));
	}
	EXPECT_EQ(std::pair(Malloc.Allocations, Malloc.Releases), std::pair(3, 3));

	// Without an instance a constructor does nothing.
	TorvaneLibrary_Construct({});
	URWTextFile_Construct({});
}

namespace
{
/** A class in a registry of its own, of which nothing has been built yet. */
struct FLateClass
{
	// The routines below are passed on as plain function pointers, which carry no context, so they
	// find their instance here. Only one FLateClass can therefore be in use at a time.
	static inline FLateClass* This;
	FLateClass() { This = this; }

	// Does nothing, as only its address is compared.
	static void Entry(UObject*, FFrame&, void*) {}
	static constexpr FNativeRow Natives[] = {{"Bound", Entry}};

	static UClass* StaticClass()
	{
		// RegisterNatives calls back into this method. Created has to be set by the time it runs,
		// or the class would be constructed again instead of returned.
		if (!This->Created)
		{
			FClassCreation Creation = TEngineClass<UObject, EnginePackageName>::Creation(TEXT("ULate"), CLASS_None);
			Creation.RegisterNatives = [] { StaticClass()->RegisterNativeFunctions(Natives); };
			This->Registry.Construct(This->Created, Creation);
		}
		return This->Created;
	}

	static UClass* ConstructClass()
	{
		// The links lead to the functions, and each function names ConstructClass as its owner, so
		// the two sides ask for each other. Only "Bound" has a row in Natives.
		static constexpr FFunctionLink Links[] = {{ConstructFunction<0>, "Bound"}, {ConstructFunction<1>, "Unbound"}};
		This->Registry.Construct(This->Completed, {.StaticClass = StaticClass, .Functions = Links});
		return This->Completed;
	}

	template <int Index>
	static UFunction* ConstructFunction()
	{
		// There is no guard here: Construct itself must see from the pointer that the function
		// exists already, since it is asked for both directly and through the links of the class.
		This->Registry.Construct(
			This->Functions[Index], {Index == 0 ? "Bound" : "Unbound", ConstructClass, FUNC_Native});
		return This->Functions[Index];
	}

	FObjectRegistry Registry;
	// Set when the class is registered. Completed receives the same class once its functions are
	// linked, so the registry holds only one.
	UClass* Created = nullptr;
	UClass* Completed = nullptr;
	UFunction* Functions[2] = {};
};
}

TEST(Reflection, AFunctionAskedForBeforeItsClassIsBuiltOnce)
{
	const FLateClass Late;
	// Enters the circle at the function: it asks for its class, the class asks for its functions,
	// and the first of these is the one being built. Still only one "Bound" may come out.
	const UFunction* Bound = FLateClass::ConstructFunction<0>();
	const UClass* Class = Bound->GetOwnerClass();

	EXPECT_EQ(Class->GetName(), TEXT("Late")) << "a class that still waits is registered on the way";
	EXPECT_EQ(Late.Registry.GetObjects().size(), 4U) << "a package, a class, two functions";
	EXPECT_EQ(Class->Children, Class->FindFunctionByName("Unbound")) << "the last link comes first";
	EXPECT_EQ(Class->Children->Next, Bound);
	EXPECT_EQ(Bound->NativeEntry, &FLateClass::Entry);
	// No native row bears this name, so the function exists without an entry point.
	EXPECT_EQ(Class->FindFunctionByName("Unbound")->NativeEntry, nullptr);
}
