#pragma once

#include "HAL/Memory.h"
#include "Misc/Name.h"
#include "Modules/ModuleInitializer.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

enum class EModuleLoadResult
{
	Success,
	NotFound,
	NotInitialized
};

class FModuleManager
{
public:
	/** The engine's instance: made on first use, never destroyed. */
	static FModuleManager& Get();

	/** Makes and starts the module, unless it is loaded already. */
	EModuleLoadResult LoadModule(FName Name);

	/** Null while the module isn't loaded. */
	IModuleInterface* GetModule(FName Name) const;

	/** Warns every module that supports automatic shut-down, then shuts down and destroys each, the newest first. */
	void UnloadModulesAtShutdown();

	std::map<FName, FModuleInitializer> StaticallyLinkedModuleInitializers;

	/** Each is told of every module that has been loaded and started. */
	std::vector<std::function<void(FName)>> Listeners;

private:
	std::map<FName, std::unique_ptr<IModuleInterface>> Modules;
	std::vector<FName> LoadOrder;
};

/** Registers a module that is linked into the executable. It must outlive every load of that module. */
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const char* ModuleName)
	{
		const FModuleInitializer Initializer(this, &FStaticallyLinkedModuleRegistrant::InitializeModule);
		const FName Name(ModuleName);
		FModuleManager::Get().StaticallyLinkedModuleInitializers.insert_or_assign(Name, Initializer);
	}

	/** The caller owns the result; null when the allocator yields nothing. */
	IModuleInterface* InitializeModule() { return new (std::nothrow) ModuleClass; }
};

// What the primary game module defines, and the engine reads at launch.
extern TCHAR GInternalProjectName[64];
extern bool GIsGameAgnosticExe;
extern const TCHAR* GForeignEngineDir;

// Static initializers with a priority run before all others, the lowest first, whatever the order of linking.
inline constexpr int ModuleRegistrantPriority = 101;
inline constexpr int ModuleClassesPriority = 102;

/** Declares the game's primary module, once in the program. The module's build defines UE_ENGINE_DIRECTORY. */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleClass, ModuleName, ProjectName) \
	DEFINE_ALLOCATION_OPERATORS() \
	[[gnu::constructor(ModuleRegistrantPriority)]] static void Init##ModuleName##ModuleRegistrant() \
	{ \
		static FStaticallyLinkedModuleRegistrant<ModuleClass> ModuleName##ModuleRegistrant(#ModuleName); \
	} \
	constinit TCHAR GInternalProjectName[64] = TEXT(ProjectName); \
	constinit bool GIsGameAgnosticExe = false; \
	constinit const TCHAR* GForeignEngineDir = TEXT(UE_ENGINE_DIRECTORY)
