/*
 * Supplies URWTextFile's header with its construct routines and three native entries.
 */
#pragma once

#include "UObject/Object.h"

UClass* URWTextFile_ConstructClass();
/* StringArray is a member, so the constructor shared by the memberless classes can't serve here. */
void URWTextFile_Construct(const FObjectInitializer& Initializer);

#undef GENERATED_NATIVE_ENTRIES
#define GENERATED_NATIVE_ENTRIES \
	DECLARE_FUNCTION(execLoadTxt); \
	DECLARE_FUNCTION(execLoadTxtIntoTArray); \
	DECLARE_FUNCTION(execSaveTxt);
