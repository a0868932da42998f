/*
 * Hands out blocks of floats and keeps returned ones for reuse. AllocatePlaneMemory asks the idle
 * store first and the system second; when a PlaneMemory ends, its deleter puts the block back into
 * that store, which a mutex guards. The deleter carries size and use, since a later match needs
 * both.
 */
#include "platform/plane_memory.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

#include "base/immortal.h"

#ifndef _WIN32
#include <sys/mman.h>
#endif

namespace kornavale {
namespace {

constexpr std::size_t CACHE_LINE_BYTES = 64;
constexpr std::size_t HUGE_PAGE_BYTES = std::size_t{2} << 20;
// Enough for a UHD frame with every module on.
constexpr std::size_t MOST_IDLE_BYTES = std::size_t{768} << 20;
constexpr std::size_t MOST_IDLE_BLOCKS = 24;

struct Block {
    void* memory = nullptr;
    std::size_t bytes = 0;
    PageUse use = PageUse::Whole;
};

std::align_val_t AlignmentFor(std::size_t bytes) {
    return std::align_val_t{bytes >= HUGE_PAGE_BYTES ? HUGE_PAGE_BYTES : CACHE_LINE_BYTES};
}

void* AllocateFresh(std::size_t bytes, [[maybe_unused]] PageUse use) {
    void* memory = ::operator new(bytes, AlignmentFor(bytes), std::nothrow);
#ifndef _WIN32
    // Blocks this large start on a huge page boundary, as madvise needs a page-aligned start. The
    // advice is only a hint, so its result does not matter.
    if (memory && bytes >= HUGE_PAGE_BYTES)
        madvise(memory, bytes, use == PageUse::Whole ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#endif
    return memory;
}

// Aligned delete must be given the alignment used by new, so bytes must be the size first asked
// for.
void Free(Block block) { ::operator delete(block.memory, AlignmentFor(block.bytes)); }

class IdleBlocks {
public:
    void* Take(std::size_t bytes, PageUse use) {
        const std::lock_guard lock(lock_);
        for (std::size_t i = count_; i-- > 0;) {
            if (blocks_[i].bytes == bytes && blocks_[i].use == use) return Remove(i).memory;
        }
        return nullptr;
    }

    void Keep(Block block) {
        // Such a block could never fit: the loop below would empty the store and then remove from
        // nothing. Otherwise the oldest go first: with 300 and 400 MiB held, a returned 200 frees
        // the 300 and leaves 600.
        if (block.bytes > MOST_IDLE_BYTES) return Free(block);
        const std::lock_guard lock(lock_);
        while (count_ == MOST_IDLE_BLOCKS || bytes_ + block.bytes > MOST_IDLE_BYTES) Free(Remove(0));
        blocks_[count_++] = block;
        bytes_ += block.bytes;
    }

    // False when there was nothing to free.
    bool FreeAll() {
        const std::lock_guard lock(lock_);
        const bool hadAny = count_ > 0;
        while (count_ > 0) Free(Remove(0));
        return hadAny;
    }

private:
    Block Remove(std::size_t index) {
        // Rotating keeps the others in order of age: removing index 0 from A, B, C gives B, C, A,
        // and the shorter count then drops A.
        std::rotate(blocks_.begin() + index, blocks_.begin() + index + 1, blocks_.begin() + count_);
        bytes_ -= blocks_[--count_].bytes;
        return blocks_[count_];
    }

    std::mutex lock_;
    std::array<Block, MOST_IDLE_BLOCKS> blocks_;  // oldest first
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace

void PlaneMemoryReturn::operator()(float* block) const { Immortal<IdleBlocks>().Keep({block, bytes, use}); }

PlaneMemory AllocatePlaneMemory(std::size_t floats, PageUse use) {
    const std::size_t bytes = floats * sizeof(float);
    IdleBlocks& idle = Immortal<IdleBlocks>();
    void* memory = idle.Take(bytes, use);
    if (!memory) memory = AllocateFresh(bytes, use);
    // Without idle blocks to free, a second try would meet the same shortage.
    if (!memory && idle.FreeAll()) memory = AllocateFresh(bytes, use);
    return PlaneMemory(static_cast<float*>(memory), {bytes, use});
}

void ReleaseIdlePlaneMemory() { Immortal<IdleBlocks>().FreeAll(); }

}  // namespace kornavale
