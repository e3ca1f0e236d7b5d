/*
 * Replaces the global new and delete so that a running count follows the heap: Allocate adds the
 * usable size of the block it got, and Release takes the same figure off again. AllocatedBytes
 * reads the count, so the difference between two readings is what was kept in between.
 */
#include "AllocatedBytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace vantrel::bench {
namespace {

std::atomic<std::int64_t> heldBytes{0};

void* Allocate(std::size_t size)
{
    // malloc(0) may return null, which would look like a failed allocation here, so one byte is
    // requested instead.
    void* const memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    heldBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

void Release(void* memory) noexcept
{
    if (memory == nullptr)
        return;
    // The size has to be read before free, since the block may not be touched afterwards.
    heldBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

} // namespace

std::int64_t AllocatedBytes()
{
    return heldBytes.load(std::memory_order_relaxed);
}

} // namespace vantrel::bench

// Every allocation of the benchmark program goes through the count. Aligned
// allocations are left to the library: nothing measured makes them.
void* operator new(std::size_t size)
{
    return vantrel::bench::Allocate(size);
}

void* operator new[](std::size_t size)
{
    return vantrel::bench::Allocate(size);
}

void operator delete(void* memory) noexcept
{
    vantrel::bench::Release(memory);
}

void operator delete[](void* memory) noexcept
{
    vantrel::bench::Release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    vantrel::bench::Release(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    vantrel::bench::Release(memory);
}
