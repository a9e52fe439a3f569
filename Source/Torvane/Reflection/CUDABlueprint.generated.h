/*
 * Supplies UCUDABlueprint's header with a construct routine and a native entry.
 */
#pragma once

#include "UObject/Object.h"

UClass* UCUDABlueprint_ConstructClass();

#undef GENERATED_NATIVE_ENTRIES
#define GENERATED_NATIVE_ENTRIES DECLARE_FUNCTION(execCUDA_MAT4X4);
