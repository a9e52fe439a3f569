/*
 * Implements the default allocator on malloc and free.
 */
#include "HAL/Memory.h"

#include <cstdlib>

namespace
{
class FDefaultMalloc final : public FMalloc
{
};

constinit FDefaultMalloc DefaultMalloc;
}

constinit FMalloc* GMalloc = &DefaultMalloc;

void* FMalloc::Malloc(std::size_t Size)
{
	// malloc(0) may return null, which callers would take for exhausted memory.
	return std::malloc(Size > 0 ? Size : 1);
}

void FMalloc::Free(void* Block)
{
	std::free(Block);
}

void* FMalloc::MallocOrThrow(std::size_t Size)
{
	void* Block = Malloc(Size);
	return Block ? Block : throw std::bad_alloc();
}
