#pragma once

#include "CoreTypes.h"
#include "Modules/ModuleInterface.h"

#include <functional>

/** A delegate that makes a module's object. It calls a method on an object that it neither owns nor watches. */
class FModuleInitializer
{
public:
	template <class T>
	FModuleInitializer(T* Object, IModuleInterface* (T::*Method)()) : Call(std::bind_front(Method, Object))
	{
	}

	/** The caller owns the result, which may be null. */
	IModuleInterface* Execute() const { return Call(); }

	/** A number that only this delegate and its copies carry. */
	uint64 GetHandle() const { return Handle; }

private:
	static constinit inline uint64 LastHandle = 0;

	std::function<IModuleInterface*()> Call;
	uint64 Handle = ++LastHandle;
};
