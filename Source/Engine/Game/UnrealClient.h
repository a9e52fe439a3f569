#pragma once

class FViewport
{
public:
	virtual ~FViewport() = default;

	/** Is the viewport's window the operating system's foreground window? */
	virtual bool IsForegroundWindow() const = 0;
};
