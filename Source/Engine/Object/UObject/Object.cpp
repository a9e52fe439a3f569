#include "UObject/Object.h"

#include "UObject/EngineClass.h"

DEFINE_ENGINE_CLASS(UObject, CoreUObjectPackageName, CLASS_Abstract);

UObject::UObject(const FObjectInitializer& Initializer)
	: Class(Initializer.Class), Outer(Initializer.Outer), Name(Initializer.Name), ObjectFlags(Initializer.Flags)
{
}
