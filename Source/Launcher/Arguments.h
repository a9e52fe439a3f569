#pragma once

#include "UObject/ScriptCall.h"

#include <span>
#include <string>

/** Thrown for a command line that asks for no possible call. */
struct FMisuse
{
	FString Message;
};

/** Turns a function's name and its arguments into a call that is ready to be made. An object input gets Controller. */
FScriptCall PrepareCall(std::span<const std::u16string> Words, UObject* Controller);

/** The form of the command line, and every reflected function with its parameters. */
FString Usage();
