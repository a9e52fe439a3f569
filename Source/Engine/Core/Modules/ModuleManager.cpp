/*
 * Makes, starts and shuts down modules, which it owns by name. LoadModule records the order that
 * UnloadModulesAtShutdown later walks backwards.
 */
#include "Modules/ModuleManager.h"

#include <algorithm>
#include <iterator>

FModuleManager& FModuleManager::Get()
{
	static auto& Manager = *new FModuleManager;
	return Manager;
}

EModuleLoadResult FModuleManager::LoadModule(FName Name)
{
	if (Modules.contains(Name))
	{
		return EModuleLoadResult::Success;
	}
	const auto Initializer = StaticallyLinkedModuleInitializers.find(Name);
	if (Initializer == StaticallyLinkedModuleInitializers.end())
	{
		return EModuleLoadResult::NotFound;
	}
	std::unique_ptr<IModuleInterface> Module(Initializer->second.Execute());
	if (!Module)
	{
		return EModuleLoadResult::NotInitialized;
	}

	(Modules[Name] = std::move(Module))->StartupModule();
	// Recorded only after StartupModule, so a module loaded from within it stands earlier in the
	// order and is shut down later.
	LoadOrder.push_back(Name);
	for (const auto& Listener : Listeners)
	{
		Listener(Name);
	}
	return EModuleLoadResult::Success;
}

IModuleInterface* FModuleManager::GetModule(FName Name) const
{
	const auto Found = Modules.find(Name);
	return Found == Modules.end() ? nullptr : Found->second.get();
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// A separate list, because the last loop erases from LoadOrder.
	std::vector<FName> Leaving;
	std::copy_if(LoadOrder.rbegin(), LoadOrder.rend(), std::back_inserter(Leaving),
		[this](FName Name) { return Modules.at(Name)->SupportsAutomaticShutdown(); });

	// A pass of its own, so that each module is warned while all the others are still loaded.
	for (const FName Name : Leaving)
	{
		Modules.at(Name)->PreUnloadCallback();
	}
	for (const FName Name : Leaving)
	{
		Modules.at(Name)->ShutdownModule();
		Modules.erase(Name);
		std::erase(LoadOrder, Name);
	}
}
