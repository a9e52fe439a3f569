#pragma once

#include "UObject/Object.h"

/** The base of classes that offer static functions to Blueprint graphs. */
class UBlueprintFunctionLibrary : public UObject
{
	ENGINE_CLASS(UObject)
};
