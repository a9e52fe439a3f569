#pragma once

#include "Platform.h"
#include "Widgets/SWidget.h"

class SWindow : public SWidget
{
public:
	/** Empty where the platform has no windows. */
	FNativeWindow NativeWindow;
};
