/*
 * Follows modules from registration through loading to shutdown, and checks that the C++
 * allocation functions reach the engine's allocator. The first two tests work on the program's
 * shared manager. The third has a manager of its own, whose modules and listener write to Events,
 * so that the order of calls across modules can be compared as one list.
 */
#include "Support/Support.h"

#include "EngineLoop.h"
#include "Modules/ModuleManager.h"

namespace
{
// Shared by all instances of TTracedModule, so a test has to clear it before use.
std::vector<std::string> Events;

template <char Letter, bool bAutomaticShutdown = true>
class TTracedModule : public IModuleInterface
{
public:
	~TTracedModule() override { Trace("destroyed"); }
	void StartupModule() override { Trace("started"); }
	void PreUnloadCallback() override { Trace("warned"); }
	void ShutdownModule() override { Trace("shut down"); }
	bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }

private:
	static void Trace(const char* Event) { Events.push_back(std::string{Letter, ' '} + Event); }
};

template <class T>
void AddModule(FModuleManager& Manager, FName Name)
{
	// Static, because the initializer is given its address and runs after this function has
	// returned. Each T gets a maker of its own.
	static struct FMaker
	{
		IModuleInterface* Make() { return new T; }
	} Maker;
	Manager.StaticallyLinkedModuleInitializers.emplace(Name, FModuleInitializer(&Maker, &FMaker::Make));
}
}

TEST(Module, GoesFromRegisteredThroughLoadedToShutDown)
{
	EXPECT_TRUE(BeforeStartup.bModuleRegistered);
	EXPECT_FALSE(BeforeStartup.bModuleLoaded);

	FModuleManager& Manager = FModuleManager::Get();
	IModuleInterface* Module = Manager.GetModule("Torvane");
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());

	FEngineLoop::Exit();
	EXPECT_EQ(Manager.GetModule("Torvane"), nullptr);
	// Exit drops the loaded module but not its registration, so it can be loaded anew. This also
	// leaves the module loaded for the tests that follow.
	EXPECT_TRUE(FEngineLoop::LoadProjectModules(GameModules)) << "the table's entry remains";
}

TEST(Module, ASecondRegistrantReplacesTheFirst)
{
	FModuleManager& Manager = FModuleManager::Get();
	const auto& Table = Manager.StaticallyLinkedModuleInitializers;

	// Static, so that the registrants outlive the test, as their entry in the shared table does.
	static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> First("Twice");
	const std::size_t Size = Table.size();
	const uint64 FirstHandle = Table.at("Twice").GetHandle();
	// Names ignore letter case, so this meets the entry of "Twice": the table keeps its size but
	// the handle changes. IsGameModule then tells which of the two classes was made.
	static FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl> Second("TWICE");

	EXPECT_EQ(Table.size(), Size);
	EXPECT_NE(Table.at("Twice").GetHandle(), FirstHandle);
	ASSERT_EQ(Manager.LoadModule("Twice"), EModuleLoadResult::Success);
	EXPECT_FALSE(Manager.GetModule("Twice")->IsGameModule());
}

TEST(ModuleManager, LoadsOnceAndWarnsAllBeforeShuttingAnyDown)
{
	Events.clear();
	FModuleManager Manager;
	AddModule<TTracedModule<'A'>>(Manager, "A");
	AddModule<TTracedModule<'B', false>>(Manager, "B");
	AddModule<TTracedModule<'C'>>(Manager, "C");
	Manager.Listeners.emplace_back([](FName Name) { Events.push_back(testing::PrintToString(Name) + " announced"); });

	// "c" names the module that "C" has already loaded, so it succeeds without a second start or
	// announcement.
	for (const char* Name : {"C", "B", "c", "A"})
	{
		EXPECT_EQ(Manager.LoadModule(Name), EModuleLoadResult::Success);
	}
	Manager.UnloadModulesAtShutdown();

	// B refuses automatic shutdown, so it is neither warned nor shut down. Each of the others is
	// destroyed right after its own shutdown, but only once both have been warned.
	EXPECT_THAT(Events,
		testing::ElementsAre("C started", "C announced", "B started", "B announced", "A started", "A announced",
			"A warned", "C warned", "A shut down", "A destroyed", "C shut down", "C destroyed"));
}

TEST(Allocation, EveryFormGoesThroughTheEngineAllocator)
{
	FWatchedMalloc Malloc;
	// The operators are called directly, since a compiler may leave out the allocation of a new
	// expression. The sizes add up to 0 + 1 + 2 + 4 + 8 + 16 = 31, and even the request for 0
	// bytes counts as an allocation.
	operator delete(operator new(0));
	operator delete[](operator new[](1));
	operator delete(operator new(2), 2);
	operator delete[](operator new[](4), 4);
	operator delete(operator new(8, std::nothrow), std::nothrow);
	operator delete[](operator new[](16, std::nothrow), std::nothrow);
	EXPECT_EQ(std::tuple(Malloc.Allocations, Malloc.Releases, Malloc.BytesAllocated), std::tuple(6, 6, 31U));

	// Grants no allocation beyond those already made, so the next one throws and the delete around
	// it is never reached.
	Malloc.RefuseAfter = Malloc.Allocations;
	EXPECT_THROW(operator delete(operator new(1)), std::bad_alloc);
}
