#pragma once

#include "UObject/Object.h"

class UPackage;

UPackage* TorvanePackage_Construct();
const TCHAR* TorvaneClassPackage();

/** Serves the three classes without members, so it makes a plain UBlueprintFunctionLibrary: never downcast one. */
void TorvaneLibrary_Construct(const FObjectInitializer& Initializer);
