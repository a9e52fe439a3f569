#pragma once

#include "GenericPlatform/InputDevice.h"

#include <bitset>
#include <memory>
#include <vector>

/** The platform application: the engine's view of the machine's input devices. */
class GenericApplication
{
public:
	/** Looks at the controller slots. The first poll also creates the additional input devices. */
	void PollGameDeviceState();

	/** True if the latest poll found a controller, or else if an additional input device says so. */
	bool IsGamepadAttached() const;

private:
	std::bitset<4> ConnectedSlots;
	std::vector<std::unique_ptr<IInputDevice>> InputDevices;
	bool bHasPolled = false;
};
