#pragma once

#include <cstddef>
#include <vector>

namespace kornavale::cuda_stand_in {

// Ends the program when a call did what CUDA forbids.
void Require(bool condition, const char* complaint);

// The memory of one context, on pages that are accessible only inside WithAccess.
class DeviceHeap {
public:
    // Filled with NaNs, so that reading what was never written shows in the picture.
    void* Allocate(std::size_t bytes, bool streamOrdered);
    void Free(void* memory, bool streamOrdered);
    void FreeAll();

    std::size_t AllocationCount() const { return blocks_.size(); }
    // Whether one allocation covers all of these bytes.
    bool Holds(const void* start, std::size_t bytes) const;

    template <class Work>
    void WithAccess(const Work& work) const {
        for (const Block& block : blocks_) block.SetAccessible(true);
        work();
        for (const Block& block : blocks_) block.SetAccessible(false);
    }

private:
    // It ends where its last page does, and a page on either side is never accessible.
    struct Block {
        std::byte* pages;
        std::size_t pageBytes;
        std::byte* start;
        std::size_t bytes;
        bool streamOrdered;

        void SetAccessible(bool accessible) const;
    };

    std::vector<Block> blocks_;
};

}  // namespace kornavale::cuda_stand_in
