/*
 * Keeps the state of the four controller slots from one poll to the next, while the additional
 * devices are asked afresh whenever no slot is connected.
 */
#include "GenericPlatform/GenericApplication.h"

#include "Platform.h"

#include <algorithm>

void GenericApplication::PollGameDeviceState()
{
	// The flag is set before the loop runs, so a module registered later gets no device.
	if (!std::exchange(bHasPolled, true))
	{
		for (IModularFeature* Feature : FModularFeatures::Get().Implementations["InputDevice"])
		{
			if (auto Device = static_cast<IInputDeviceModule*>(Feature)->CreateInputDevice())
			{
				InputDevices.push_back(std::move(Device));
			}
		}
	}
	for (unsigned Slot = 0; Slot < ConnectedSlots.size(); ++Slot)
	{
		ConnectedSlots[Slot] = GPlatform->IsControllerConnected(Slot);
	}
}

bool GenericApplication::IsGamepadAttached() const
{
	return ConnectedSlots.any() || std::ranges::any_of(InputDevices, &IInputDevice::IsGamepadAttached);
}
