#pragma once

// The convention that every native entry follows, derived from the signature of the function that it calls.

#include "UObject/Frame.h"

#include <type_traits>

/** Takes one parameter into the local, and returns the variable that the parameter denotes from now on. */
template <class Param, class T>
T& TakeArgument(FFrame& Stack, T& Local)
{
	if constexpr (std::is_reference_v<Param>)
	{
		Stack.MostRecentPropertyAddress = nullptr;
		Stack.TakeParameter(&Local);
		return Stack.MostRecentPropertyAddress ? *static_cast<T*>(Stack.MostRecentPropertyAddress) : Local;
	}
	else if constexpr (std::is_pointer_v<Param>)
	{
		UObject* Object = nullptr; // The frame knows every object reference as this type.
		Stack.TakeParameter(&Object);
		return Local = static_cast<Param>(Object);
	}
	else
	{
		Stack.TakeParameter(&Local);
		return Local;
	}
}

/** Recursion fixes both orders: parameters are taken first to last, and their locals released last to first. */
template <class... Params>
struct TParams
{
	static void Take(FFrame& Stack, auto Call)
	{
		Stack.FinishParameters();
		Call();
	}
};

template <class First, class... Rest>
struct TParams<First, Rest...>
{
	static void Take(FFrame& Stack, auto Call)
	{
		std::remove_reference_t<First> Local{};
		auto& Argument = TakeArgument<First>(Stack, Local);
		TParams<Rest...>::Take(Stack, [&](auto&... Later) { Call(Argument, Later...); });
	}
};

/** Takes the arguments from the frame, calls the function, and assigns what it returns to the value at Result. */
template <class Return, class... Params>
void CallNative(Return (*Function)(Params...), FFrame& Stack, void* Result)
{
	TParams<Params...>::Take(
		Stack, [=](auto&... Arguments) { *static_cast<Return*>(Result) = Function(Arguments...); });
}
