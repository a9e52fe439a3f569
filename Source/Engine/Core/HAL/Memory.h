#pragma once

#include <cstddef>
#include <new>

/** The engine's allocator. A test derives from it to count or to refuse. */
class FMalloc
{
public:
	/** A block with the default alignment, or null when there is no memory. */
	virtual void* Malloc(std::size_t Size);

	/** Takes null too. */
	virtual void Free(void* Block);

	/** As a plain operator new must behave: never null. */
	void* MallocOrThrow(std::size_t Size);

protected:
	/** Trivial, so that the allocator outlasts every static object. */
	~FMalloc() = default;
};

/** Never null, not even during static initialization. */
extern constinit FMalloc* GMalloc;

// clang-format off
/**
 * Sends the whole program's new and delete to the engine's allocator. Every form with the default alignment is here,
 * since a block must go back where it came from; the over-aligned forms all stay with the standard library.
 */
#define DEFINE_ALLOCATION_OPERATORS() \
	void* operator new  (std::size_t Size)                                 { return GMalloc->MallocOrThrow(Size); } \
	void* operator new[](std::size_t Size)                                 { return GMalloc->MallocOrThrow(Size); } \
	void* operator new  (std::size_t Size, const std::nothrow_t&) noexcept { return GMalloc->Malloc(Size); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return GMalloc->Malloc(Size); } \
	void operator delete  (void* Block) noexcept                           { GMalloc->Free(Block); } \
	void operator delete[](void* Block) noexcept                           { GMalloc->Free(Block); } \
	void operator delete  (void* Block, std::size_t) noexcept              { GMalloc->Free(Block); } \
	void operator delete[](void* Block, std::size_t) noexcept              { GMalloc->Free(Block); } \
	void operator delete  (void* Block, const std::nothrow_t&) noexcept    { GMalloc->Free(Block); } \
	void operator delete[](void* Block, const std::nothrow_t&) noexcept    { GMalloc->Free(Block); }
// clang-format on
