#pragma once

#include "Containers/UnrealString.h"

struct FMatrix
{
	/** M[Row][Column] */
	float M[4][4];

	/** Each row as "[%g %g %g %g] " would print it, whatever the process's locale. */
	FString ToString() const;

	bool operator==(const FMatrix&) const = default;
};
