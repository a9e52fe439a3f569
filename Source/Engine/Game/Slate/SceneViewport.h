#pragma once

#include "UnrealClient.h"

#include <memory>

class SWidget;

/** The viewport of a running game, which is shown in a widget. */
class FSceneViewport : public FViewport
{
public:
	/** False if the widget is gone or lies in no window. */
	bool IsForegroundWindow() const override;

	std::weak_ptr<SWidget> ViewportWidget;
};
