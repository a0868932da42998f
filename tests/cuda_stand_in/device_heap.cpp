/*
 * Places each allocation against an inaccessible page, so that running past its end faults at
 * once. Allocate records a block, Free looks it up by its start address and insists on the
 * matching kind of call, and SetAccessible opens only the pages between the two guards.
 */
#include "cuda_stand_in/device_heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/geometry.h"
#include "cuda_stand_in/system.h"

namespace kornavale::cuda_stand_in {

void Require(bool condition, const char* complaint) {
    if (condition) return;
    std::fprintf(stderr, "CUDA stand-in: %s\n", complaint);
    std::abort();
}

void DeviceHeap::Block::SetAccessible(bool accessible) const {
    SetPagesAccessible(pages + PAGE_BYTES, pageBytes - 2 * PAGE_BYTES, accessible);
}

void* DeviceHeap::Allocate(std::size_t bytes, bool streamOrdered) {
    constexpr std::size_t ALIGNMENT = 16;
    const std::size_t pageBytes = RoundUpToMultiple(bytes, PAGE_BYTES) + 2 * PAGE_BYTES;
    std::byte* const pages = ReservePages(pageBytes);
    if (!pages) return nullptr;
    // For 100 bytes, three pages are reserved and the start is 12288 - 4096 - 112 = 8080. The data
    // ends at 8180, and rounding to 16 for alignment leaves 12 bytes before the guard page at
    // 8192.
    std::byte* const start = pages + pageBytes - PAGE_BYTES - RoundUpToMultiple(bytes, ALIGNMENT);
    const Block& block = blocks_.emplace_back(Block{pages, pageBytes, start, bytes, streamOrdered});
    block.SetAccessible(true);
    std::memset(start, 0xff, bytes);
    block.SetAccessible(false);
    return start;
}

void DeviceHeap::Free(void* memory, bool streamOrdered) {
    const auto block = std::ranges::find(blocks_, static_cast<std::byte*>(memory), &Block::start);
    Require(block != blocks_.end(), "freed what is no allocation of the current context");
    Require(block->streamOrdered == streamOrdered, "freed by another kind of call than it was allocated");
    ReleasePages(block->pages, block->pageBytes);
    blocks_.erase(block);
    // A module may be unloaded with the heap still standing.
    if (blocks_.empty()) blocks_.shrink_to_fit();
}

void DeviceHeap::FreeAll() {
    while (!blocks_.empty()) Free(blocks_.back().start, blocks_.back().streamOrdered);
}

bool DeviceHeap::Holds(const void* start, std::size_t bytes) const {
    return std::ranges::any_of(blocks_, [&](const Block& block) {
        // An address below the block wraps to a huge offset and fails the first comparison.
        // Subtracting the offset avoids a sum that could overflow.
        const auto offset = reinterpret_cast<std::uintptr_t>(start) - reinterpret_cast<std::uintptr_t>(block.start);
        return offset < block.bytes && bytes <= block.bytes - offset;
    });
}

}  // namespace kornavale::cuda_stand_in
