#pragma once

#include "GenericPlatform/GenericApplication.h"
#include "Templates/SharedPointer.h"
#include "Widgets/SWindow.h"

/** Holds the game's windows and the platform application, from Create to Shutdown. */
class FSlateApplication
{
public:
	static FSlateApplication& Create();
	static void Shutdown();

	/** Null while there is none. */
	static FSlateApplication* GetIfInitialized() { return Current.get(); }

	/** Empty while there is no Slate application. */
	static TSharedPtr<GenericApplication> GetPlatformApplication() { return PlatformApplication; }

	/** Null if no window contains the widget. */
	const SWindow* FindWidgetWindow(const SWidget& Widget) const;

	std::vector<std::shared_ptr<SWindow>> Windows;

private:
	static std::unique_ptr<FSlateApplication> Current;
	static TSharedPtr<GenericApplication> PlatformApplication;
};
