/*
 * Answers from the platform application without polling it, and answers false if there is no such
 * application.
 */
#include "GamepadDetection.h"

#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"

bool UGamepadDetection::IsGamePadConnected()
{
	const TSharedPtr<GenericApplication> Application = FSlateApplication::GetPlatformApplication();
	return Application.IsValid() && Application->IsGamepadAttached();
}
