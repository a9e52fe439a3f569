#pragma once

#include "Misc/Name.h"

#include <map>
#include <vector>

/** What a module registers under a feature's name. The name tells which derived type it is. */
class IModularFeature
{
};

struct FModularFeatures
{
	/** The engine's instance, made on first use. */
	static FModularFeatures& Get()
	{
		static FModularFeatures Features;
		return Features;
	}

	/** In the order of their registration. They aren't owned. */
	std::map<FName, std::vector<IModularFeature*>> Implementations;
};
