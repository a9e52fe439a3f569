#pragma once

#include "CoreMinimal.h"

#include <optional>
#include <span>

/** The engine's life, from launch to exit. A step that fails shows its message on standard error and returns false. */
struct FEngineLoop
{
	/** Settles the project and the directories, completes the compiled-in classes, and loads the modules. */
	static bool Init(const std::optional<FString>& ProjectFile, std::span<const FName> Modules);

	/** Shuts down whatever was loaded, also after a failed Init. */
	static void Exit();

	/** Loads them in order, up to the first that fails. */
	static bool LoadProjectModules(std::span<const FName> Modules);

	/** The first request makes the base directory the working directory; its answer holds for the rest of the run. */
	static const FString& EngineDir();

	/** The answer that a first request would get now. */
	static FString ChooseEngineDir();
};
