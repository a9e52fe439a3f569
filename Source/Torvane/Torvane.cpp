#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

// Defines the project's name, the program's allocation operators, and TorvaneModuleRegistrant, which the static
// initializer InitTorvaneModuleRegistrant constructs.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Torvane, "Mirefall");
