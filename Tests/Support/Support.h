#pragma once

#include "HAL/Memory.h"
#include "Platform.h"
#include "UObject/ScriptCall.h"

#include <gmock/gmock.h>

#include <optional>

void PrintTo(const FString& Text, std::ostream* Stream);
void PrintTo(FName Name, std::ostream* Stream);

/** The engine is started once, with these modules, before the first test. */
inline const FName GameModules[] = {"Torvane"};

/** What static initialization left, recorded before the engine started. */
struct FBeforeStartup
{
	bool bModuleRegistered;
	bool bModuleLoaded;
	std::size_t ObjectCount;
};
extern FBeforeStartup BeforeStartup;

/** A graph's node for one of the class's functions, with its parameters set to these values. */
FScriptCall MakeCall(const UClass* Class, FName Function, std::initializer_list<FValue> Arguments = {});

/** The real platform for as long as it lives, but for what a derived class overrides. */
class FScopedPlatform : public FPlatform
{
public:
	~FScopedPlatform() override { GPlatform = Previous; }

private:
	FPlatform* Previous = std::exchange(GPlatform, this);
};

/** Watches the engine's allocator for as long as it lives. */
class FWatchedMalloc final : public FMalloc
{
public:
	~FWatchedMalloc() { GMalloc = Previous; }

	void* Malloc(std::size_t Size) override
	{
		if (RefuseAfter == Allocations)
		{
			RefuseAfter.reset();
			return nullptr;
		}
		++Allocations;
		BytesAllocated += Size;
		return FMalloc::Malloc(Size);
	}

	void Free(void* Block) override
	{
		Releases += Block != nullptr;
		FMalloc::Free(Block);
	}

	/** One allocation is refused, once so many have been granted. */
	std::optional<int> RefuseAfter;
	int Allocations = 0;
	int Releases = 0;
	std::size_t BytesAllocated = 0;

private:
	FMalloc* Previous = std::exchange(GMalloc, this);
};

/** Asks a question that graphs ask every frame, and that therefore must not allocate. */
inline bool Ask(FScriptCall Call)
{
	const FWatchedMalloc Malloc;
	Call.Execute();
	EXPECT_EQ(Malloc.Allocations, 0);
	return std::get<bool>(Call.GetResult());
}
