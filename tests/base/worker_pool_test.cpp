/*
 * Checks that the pool runs each row exactly once through starts, stops and concurrent callers,
 * and that it keeps slots and floating-point mode apart.
 */
#include "base/worker_pool.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <thread>
#include <vector>

namespace kornavale {
namespace {

std::vector<int> VisitsOfEachRow(int rows) {
    std::vector<int> visits(rows);
    ParallelFor(rows, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) ++visits[row];
    });
    return visits;
}

TEST(WorkerPool, RunsEveryRowOnceWithAnyThreadCountAndAfterARestart) {
    for (const int threads : {0, 1, 3, 1000}) {
        StartWorkerPool(threads);
        // Starting a running pool again changes nothing: WorkerCount still follows the first call.
        StartWorkerPool(5);
        EXPECT_EQ(WorkerCount(), std::clamp(threads, 1, MOST_THREADS));
        for (const int rows : {0, 1, 5, 1080}) EXPECT_EQ(VisitsOfEachRow(rows), std::vector(rows, 1));
        StopWorkerPool();
    }
    // Work still gets done after the pool has stopped.
    EXPECT_EQ(VisitsOfEachRow(7), std::vector(7, 1));
}

TEST(WorkerPool, ServesSeveralCallersAtOnceEvenWhileItStops) {
    StartWorkerPool(4);
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i) {
        callers.emplace_back([] {
            for (int job = 0; job < 200; ++job) EXPECT_EQ(VisitsOfEachRow(37), std::vector(37, 1));
        });
    }
    // Stops the pool while callers may still be submitting jobs; each must finish all the same.
    StopWorkerPool();
    for (std::thread& caller : callers) caller.join();
}

TEST(WorkerPool, GivesEachSlotToOneThreadAtATime) {
    StartWorkerPool(8);
    std::vector<int> sumInSlot(3);
    // The sums are plain ints, so two threads in one slot at once could lose an addition.
    ParallelForEach(1000, 3, [&](int item, int slot) { sumInSlot.at(slot) += item; });
    StopWorkerPool();
    EXPECT_EQ(sumInSlot[0] + sumInSlot[1] + sumInSlot[2], 999 * 1000 / 2);
}

TEST(WorkerPool, FlushesDenormalsInsideABandOnly) {
    const unsigned hostMode = _mm_getcsr();
    // Volatile keeps the product, 1e-40 and thus denormal, from being worked out at compile time.
    volatile float tiny = 1e-30f;
    volatile float product = 1;
    ParallelFor(1, [&](int, int) { product = tiny * 1e-10f; });
    EXPECT_EQ(_mm_getcsr(), hostMode);
    EXPECT_EQ(product, 0);
}

}  // namespace
}  // namespace kornavale
