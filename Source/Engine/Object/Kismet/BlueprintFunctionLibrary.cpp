#include "Kismet/BlueprintFunctionLibrary.h"

#include "UObject/EngineClass.h"

DEFINE_ENGINE_CLASS(UBlueprintFunctionLibrary, EnginePackageName, CLASS_Abstract);
