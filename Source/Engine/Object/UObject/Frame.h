#pragma once

#include "UObject/Class.h"

#include <span>
#include <variant>

/** The value of a variable or a constant of a graph. The only arrays are of strings, the only structs matrices. */
using FValue = std::variant<bool, float, FString, TArray<FString>, FMatrix, UObject*>;

void* AddressOf(FValue& Value);

/** The opcodes that a call needs. The first two are followed by one byte, an index. */
enum EOpcode : uint8
{
	EX_LocalVariable,
	EX_Constant,
	EX_EndFunctionParms,
};

/** Where the caller keeps the variable for an output parameter. */
struct FOutParmRec
{
	const UProperty* Property;
	void* Address;
};

/** One call, as a native entry sees it. A destination always has the type of the value that is put there. */
struct FFrame
{
	/** Evaluates the expression at the code position into the destination, and moves past it. */
	void Step(void* Destination);

	/** Takes a parameter from its property. Of an output it records the address, and copies nothing. */
	void StepExplicitProperty(void* Destination, const UProperty& Property);

	/** Takes the next parameter: from the code if there is any, or else from the property chain. */
	void TakeParameter(void* Destination);

	/** Passes the end-of-parameters mark, without examining it. */
	void FinishParameters();

	UObject* Object = nullptr;

	/** The code position; null in a frame without code. */
	const uint8* Code = nullptr;
	std::span<FValue> Locals;
	std::span<const FValue> Constants;

	const UField* PropertyChainForCompiledIn = nullptr;
	std::span<const FOutParmRec> OutParms;

	/** The address of the variable that was last named. */
	void* MostRecentPropertyAddress = nullptr;
};
