#pragma once

#include <algorithm>
#include <memory>
#include <vector>

class SWidget
{
public:
	/** Is it this widget, or anywhere inside it? */
	bool Contains(const SWidget& Widget) const
	{
		return this == &Widget ||
			std::ranges::any_of(Children, [&](const auto& Child) { return Child->Contains(Widget); });
	}

	std::vector<std::shared_ptr<SWidget>> Children;
};
