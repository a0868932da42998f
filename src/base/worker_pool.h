// The process-wide threads that every CPU pass runs on. Several host threads may hand out work at once.
#pragma once

#include <algorithm>
#include <atomic>

namespace kornavale {

inline constexpr int MOST_THREADS = 64;

// Starts the pool unless it runs already. The count includes the calling thread and is clamped to 1..MOST_THREADS.
void StartWorkerPool(int threadCount);

// Joins the workers, once the work in hand is done. Afterwards work runs on its caller, until the next start.
void StopWorkerPool();

// How many threads can share one job, its caller included.
int WorkerCount();

// Processes rows begin..end-1. It must not throw, nor hand out work itself.
using BandWorker = void (*)(const void* context, int begin, int end);

// Runs the worker over `rows` rows in at most `chunks` bands of equal height, and returns when all are done.
// Bands run inside a FloatModeScope. Nothing is allocated, so this cannot fail.
void ParallelFor(int rows, int chunks, BandWorker worker, const void* context);

// Calls band(begin, end), once for each thread.
template <class Band>
void ParallelFor(int rows, const Band& band) {
    const BandWorker worker = [](const void* context, int begin, int end) {
        (*static_cast<const Band*>(context))(begin, end);
    };
    ParallelFor(rows, WorkerCount(), worker, &band);
}

// Calls work(item, slot) for every item, each thread taking the next item when it is free: for uneven loads. No two
// calls with the same slot in 0..slots-1 overlap, so a slot can stand for scratch memory or a partial result.
template <class Work>
void ParallelForEach(int items, int slots, const Work& work) {
    std::atomic<int> nextItem = 0;
    ParallelFor(std::min(items, slots), [&](int slot, int) {
        for (int item = nextItem++; item < items; item = nextItem++) work(item, slot);
    });
}

}  // namespace kornavale
