/*
 * Creates and ends the single Slate application along with its platform application, and finds a
 * widget's window by asking each window in turn.
 */
#include "Framework/Application/SlateApplication.h"

constinit std::unique_ptr<FSlateApplication> FSlateApplication::Current;
constinit TSharedPtr<GenericApplication> FSlateApplication::PlatformApplication;

FSlateApplication& FSlateApplication::Create()
{
	PlatformApplication = std::make_shared<GenericApplication>();
	Current = std::make_unique<FSlateApplication>();
	return *Current;
}

void FSlateApplication::Shutdown()
{
	// In reverse order of creation, so the platform application is still there while the windows
	// go.
	Current.reset();
	PlatformApplication.reset();
}

const SWindow* FSlateApplication::FindWidgetWindow(const SWidget& Widget) const
{
	const auto Found = std::ranges::find_if(Windows, [&](const auto& Window) { return Window->Contains(Widget); });
	return Found == Windows.end() ? nullptr : Found->get();
}
