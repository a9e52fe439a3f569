#pragma once

#include "UObject/ScriptCall.h"

/** One line of JSON: the function's name, then each output under its parameter's name. */
FString ToJson(const FScriptCall& Call);
