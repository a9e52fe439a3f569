#include "EngineLoop.h"

#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Platform.h"
#include "UObject/ObjectRegistry.h"

#include <iterator>

namespace
{
bool Fail(const FString& Message)
{
	GPlatform->PrintLine(EStream::Error, Message.View());
	return false;
}

bool SettleProject(const std::optional<FString>& ProjectFile)
{
	if (ProjectFile)
	{
		const FString Name = FPaths::GetBaseFilename(*ProjectFile);
		if (!GIsGameAgnosticExe && Name.ToLower() != FString(GInternalProjectName).ToLower())
		{
			return Fail(TEXT("Non-agnostic games cannot load projects on cooked platforms - try running UE4Game."));
		}
		const std::size_t Length = Name.View().copy(GInternalProjectName, std::size(GInternalProjectName) - 1);
		GInternalProjectName[Length] = 0;
		FPaths::SetProjectFilePath(*ProjectFile);
	}

	const FString Name = GInternalProjectName;
	if (Name.IsEmpty() || Name.ToLower() == TEXT("none"))
	{
		return Fail(TEXT("Could not set game name!"));
	}
	return true;
}

/** With a project directory that is wrongly named, a save would answer true and lie somewhere else. */
bool CheckDirectories()
{
	if (FPaths::BaseDir().IsEmpty())
	{
		return Fail(TEXT("Could not read the executable's path."));
	}
	const FString Directory = FPaths::ProjectDir();
	if (Directory.IsEmpty())
	{
		return Fail(TEXT("Could not name the project directory. Has the working directory been deleted?"));
	}
	if (Directory.View().contains(u'\\'))
	{
		return Fail(TEXT("Could not name the project directory: the '\\' in '") + Directory +
			TEXT("' would be taken as a separator."));
	}
	return true;
}

bool HoldsBinaries(const FString& Directory)
{
	return GPlatform->IsDirectory(*(Directory + TEXT("Binaries")));
}
}

bool FEngineLoop::Init(const std::optional<FString>& ProjectFile, std::span<const FName> Modules)
{
	// First, since the project file may be relative to a working directory that EngineDir is about to leave.
	if (!SettleProject(ProjectFile) || !CheckDirectories())
	{
		return false;
	}
	EngineDir();

	FObjectRegistry::Get().ProcessNewlyLoadedObjects();
	const bool bLoaded = LoadProjectModules(Modules);
	FObjectRegistry::Get().EndInitialLoading();
	return bLoaded;
}

void FEngineLoop::Exit()
{
	FModuleManager::Get().UnloadModulesAtShutdown();
}

bool FEngineLoop::LoadProjectModules(std::span<const FName> Modules)
{
	for (const FName Module : Modules)
	{
		const EModuleLoadResult Result = FModuleManager::Get().LoadModule(Module);
		if (Result != EModuleLoadResult::Success)
		{
			const TCHAR* Reason = Result == EModuleLoadResult::NotFound
				? TEXT("could not be found. Please ensure that this module exists and that it is compiled.")
				: TEXT("could not be successfully initialized after it was loaded.");
			return Fail(TEXT("The game module '") + Module.ToString() + TEXT("' ") + Reason);
		}
	}
	return true;
}

const FString& FEngineLoop::EngineDir()
{
	static const FString Directory = ChooseEngineDir();
	return Directory;
}

FString FEngineLoop::ChooseEngineDir()
{
	GPlatform->SetWorkingDirectory(*FPaths::BaseDir());
	const TCHAR* Default = TEXT("../../../Engine/");
	return !HoldsBinaries(Default) && HoldsBinaries(GForeignEngineDir) ? GForeignEngineDir : Default;
}
