#pragma once

#include "UObject/Frame.h"

#include <vector>

/** One node of a graph: a call of a static native function with a result, and a value for each of its pins. */
class FScriptCall
{
public:
	/** Every value starts empty. */
	explicit FScriptCall(const UFunction& InFunction);

	const UFunction& GetFunction() const { return Function; }

	/** The value of one of the function's parameters, or of its result. It must keep its type. */
	FValue& operator[](const UProperty& Parameter) { return Values[Parameter.Index]; }
	const FValue& operator[](const UProperty& Parameter) const { return Values[Parameter.Index]; }
	const FValue& GetResult() const { return Values.back(); }

	/** Calls the native entry through a frame with code. */
	void Execute();

private:
	const UFunction& Function;
	std::vector<FValue> Values;
	std::vector<uint8> Code;
};
