#include "Slate/SceneViewport.h"

#include "Framework/Application/SlateApplication.h"

bool FSceneViewport::IsForegroundWindow() const
{
	const std::shared_ptr<SWidget> Widget = ViewportWidget.lock();
	const FSlateApplication* Slate = FSlateApplication::GetIfInitialized();
	const SWindow* Window = Widget && Slate ? Slate->FindWidgetWindow(*Widget) : nullptr;
	return Window && Window->NativeWindow && Window->NativeWindow.get() == GPlatform->ForegroundWindow();
}
