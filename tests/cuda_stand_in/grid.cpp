/*
 * Runs a kernel's grid on the worker pool, with one BlockRunner for each worker slot and a block's
 * threads simulated in turn on a single worker. The current runner and threadPlace are
 * thread-local, so a barrier or a thread index inside a kernel refers to the block its own worker
 * is running.
 */
#include "cuda_stand_in/grid.h"

#include <deque>

#include "base/worker_pool.h"
#include "cuda_stand_in/system.h"

namespace kornavale::cuda_stand_in {

thread_local constinit ThreadPlace threadPlace;

namespace {

// Runs one block after another. A block's threads simply take turns, unless the first meets a barrier: then the others
// get a fibre each, and are all brought up to the barrier before the first goes on.
class BlockRunner {
public:
    BlockRunner(dim3 size, const std::function<void()>& thread) : size_(size), thread_(thread) {}

    void Run() {
        current = this;
        metBarrier_ = false;
        Become(0);
        thread_();
        // The first thread has finished, but the others are still waiting at its last barrier and
        // need one more turn to reach their end.
        if (metBarrier_) return AdvanceOthers();
        for (unsigned index = 1; index < size_.x * size_.y; ++index) {
            Become(index);
            thread_();
        }
    }

    void Barrier() {
        if (running_ != 0) return fibres_.at(running_ - 1).Suspend();
        metBarrier_ = true;
        AdvanceOthers();
    }

    static inline thread_local BlockRunner* current = nullptr;

private:
    // A fibre outlives its block: after its thread ends it suspends in this loop, and the next
    // resume starts the thread of the same index in a later block.
    static void FibreBody() {
        for (;;) {
            current->thread_();
            current->Barrier();
        }
    }

    void Become(unsigned index) {
        running_ = index;
        threadIdx = {index % size_.x, index / size_.x};
    }

    void AdvanceOthers() {
        for (unsigned index = 1; index < size_.x * size_.y; ++index) {
            if (fibres_.size() < index) fibres_.emplace_back(FibreBody);
            Become(index);
            fibres_[index - 1].Resume();
        }
        Become(0);
    }

    const dim3 size_;
    const std::function<void()>& thread_;
    // A deque grows without moving its elements, and a Fibre cannot be moved.
    std::deque<Fibre> fibres_;
    unsigned running_ = 0;
    bool metBarrier_ = false;
};

}  // namespace

void RunGrid(dim3 grid, dim3 block, const std::function<void()>& thread) {
    std::deque<BlockRunner> runners;
    for (int slot = 0; slot < WorkerCount(); ++slot) runners.emplace_back(block, thread);
    ParallelForEach(grid.x * grid.y, runners.size(), [&](unsigned index, int slot) {
        threadPlace = {.block = {index % grid.x, index / grid.x}, .blockSize = block, .gridSize = grid};
        runners[slot].Run();
    });
}

}  // namespace kornavale::cuda_stand_in

void __syncthreads() { kornavale::cuda_stand_in::BlockRunner::current->Barrier(); }
