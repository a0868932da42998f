/*
 * Replaces the global allocation operators so that a test can make one chosen allocation fail. A
 * FailingAllocation arms a countdown shared by all threads, FailsNow counts it down on the way
 * through Allocate, and the destructor disarms it. Blocks come from an aligned allocator whatever
 * form of new is used, so one Free serves all the forms of delete.
 */
#include "support/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/plane_memory.h"

#ifdef _WIN32
#include <malloc.h>
#endif

namespace kornavale {
namespace {

// Below 0 nothing fails.
std::atomic<long> allocationsBeforeFailure = -1;
std::atomic<std::size_t> smallestThatCounts = 0;

// The tests run left to right, so the counter goes down only while armed and only for blocks that
// are large enough. Armed with 2, it lets two such blocks through (2 to 1, 1 to 0), fails the
// third and ends at -1, where nothing fails again.
bool FailsNow(std::size_t bytes) {
    return allocationsBeforeFailure >= 0 && bytes >= smallestThatCounts && allocationsBeforeFailure-- == 0;
}

void* Allocate(std::size_t bytes, std::align_val_t alignment = std::align_val_t{alignof(std::max_align_t)}) {
    if (FailsNow(bytes)) return nullptr;
#ifdef _WIN32
    return _aligned_malloc(bytes, static_cast<std::size_t>(alignment));
#else
    void* memory = nullptr;
    return posix_memalign(&memory, static_cast<std::size_t>(alignment), bytes) == 0 ? memory : nullptr;
#endif
}

// Must match Allocate: on Windows a block from _aligned_malloc may not go to std::free.
void Free(void* memory) {
#ifdef _WIN32
    _aligned_free(memory);
#else
    std::free(memory);
#endif
}

void* OrThrow(void* memory) { return memory ? memory : throw std::bad_alloc(); }

}  // namespace

FailingAllocation::FailingAllocation(long nth, std::size_t leastBytes) {
    // Blocks kept from an earlier frame would be handed out without asking.
    ReleaseIdlePlaneMemory();
    // Set before the countdown is armed, so that no allocation is counted against an earlier
    // limit.
    smallestThatCounts = leastBytes;
    allocationsBeforeFailure = nth;
}

FailingAllocation::~FailingAllocation() { allocationsBeforeFailure = -1; }

// Only the failing allocation takes a counter that began at 0 or more below 0.
bool FailingAllocation::Happened() const { return allocationsBeforeFailure < 0; }

}  // namespace kornavale

// Every form is replaced, since the sanitizers bring their own of those that are not.

using kornavale::Allocate, kornavale::Free, kornavale::OrThrow;
using std::align_val_t, std::nothrow_t, std::size_t;

void* operator new(size_t bytes) { return OrThrow(Allocate(bytes)); }
void* operator new[](size_t bytes) { return OrThrow(Allocate(bytes)); }
void* operator new(size_t bytes, align_val_t alignment) { return OrThrow(Allocate(bytes, alignment)); }
void* operator new[](size_t bytes, align_val_t alignment) { return OrThrow(Allocate(bytes, alignment)); }
// The nothrow forms hand a failure on as null, where the forms above throw std::bad_alloc.
void* operator new(size_t bytes, const nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](size_t bytes, const nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new(size_t bytes, align_val_t alignment, const nothrow_t&) noexcept {
    return Allocate(bytes, alignment);
}
void* operator new[](size_t bytes, align_val_t alignment, const nothrow_t&) noexcept {
    return Allocate(bytes, alignment);
}

void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, size_t) noexcept { Free(memory); }
void operator delete[](void* memory, size_t) noexcept { Free(memory); }
void operator delete(void* memory, align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, size_t, align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, size_t, align_val_t) noexcept { Free(memory); }
