#pragma once

#include "Features/ModularFeatures.h"

#include <memory>

/** A source of input beside the four controller slots. */
class IInputDevice
{
public:
	virtual ~IInputDevice() = default;

	virtual bool IsGamepadAttached() const = 0;
};

/** What is registered under the feature name "InputDevice". */
class IInputDeviceModule : public IModularFeature
{
public:
	virtual ~IInputDeviceModule() = default;

	/** Null if the module has no device to offer. */
	virtual std::unique_ptr<IInputDevice> CreateInputDevice() = 0;
};
