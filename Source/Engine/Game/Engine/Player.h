#pragma once

#include "UObject/Object.h"

/** A player, on this machine or on another. */
class UPlayer : public UObject
{
	ENGINE_CLASS(UObject)
};
