#include "render/gpu/device_lut_cache.h"

#include "render/gpu/gpu_fixture.h"

namespace kornavale {
namespace {

using namespace cuda_stand_in;

class DeviceLuts : public GpuTest {
protected:
    // The base destructor expects no live allocations, so the tables must go before it runs. This
    // empties the current context only; a test that uses several must empty the others itself.
    ~DeviceLuts() override { cache.EvictCurrentContext(); }

    static bool Holds(const DeviceLut& device, const LoadedLut& lut) {
        std::vector<float> table(lut.table.size());
        cudaMemcpy(table.data(), device->Data(), table.size() * sizeof(float), cudaMemcpyDeviceToHost);
        return table == lut.table;
    }

    // What it took to get the right table: "hit", "upload" into memory at hand, or "allocate" as well.
    std::string Acquire(LutContentId id, int size = 5, std::uint32_t loadSerial = 1) {
        const long allocations = CallCount(Call::Allocation), copies = CallCount(Call::Copy);
        const auto lut = MakeLut(id, size, loadSerial);
        const DeviceLut device = cache.AcquireDeviceLut(*lut);
        // Both counts are taken before Holds runs, as its own copy back from the device would pass
        // for an upload.
        const bool allocated = CallCount(Call::Allocation) > allocations, copied = CallCount(Call::Copy) > copies;
        if (!device) return "none";
        return !Holds(device, *lut) ? "wrong" : allocated ? "allocate" : copied ? "upload" : "hit";
    }

    DeviceLutCache cache;
};

TEST_F(DeviceLuts, KeepsFourAndReplacesTheLeastRecentlyUsed) {
    for (const int id : {1, 2, 3, 4}) EXPECT_EQ(Acquire(id), "allocate");
    EXPECT_EQ(Acquire(1), "hit");
    // The hit on 1 has made 2 the least recently used, with 3 next in line.
    EXPECT_EQ(Acquire(5, 3), "upload") << "a smaller table takes the place of 2";
    EXPECT_EQ(Acquire(6, 9), "allocate") << "a larger one takes that of 3";
    EXPECT_EQ(Acquire(6, 9), "hit");
    EXPECT_EQ(Acquire(4), "hit");
    EXPECT_EQ(Acquire(1), "hit");
    EXPECT_EQ(Acquire(1, 5, 2), "upload") << "the same file, loaded again";
    EXPECT_EQ(LiveAllocations(), 4u);
}

TEST_F(DeviceLuts, LeavesTablesAloneWhileRendersHoldThem) {
    std::vector<DeviceLut> held;
    for (const int id : {1, 2, 3, 4}) held.push_back(cache.AcquireDeviceLut(*MakeLut(id)));
    EXPECT_EQ(Acquire(5), "allocate");
    EXPECT_EQ(Acquire(6, 9), "allocate");
    // Eviction drops the cache's own hold on the tables; the handles in `held` must keep their
    // memory alive.
    cache.EvictCurrentContext();
    for (const int id : {1, 2, 3, 4}) EXPECT_TRUE(Holds(held[id - 1], *MakeLut(id)));
}

TEST_F(DeviceLuts, NeverServesAHalfWrittenSlot) {
    for (const int id : {1, 2, 3, 4}) Acquire(id);
    {
        // Two failures in a row, as a single failed copy is made good by a second try.
        const FailingCall failure(Call::Copy, 0, 2);
        EXPECT_EQ(Acquire(5), "none");
    }
    EXPECT_EQ(Acquire(5), "upload");
    EXPECT_EQ(Acquire(1), "upload");
}

TEST_F(DeviceLuts, ServesEightContextsAndTakesOverTheRowOfADestroyedOne) {
    std::deque<Context> contexts;
    for (int i = 0; i < 8; ++i) {
        contexts.emplace_back();
        EXPECT_EQ(Acquire(1), "allocate");
    }
    contexts[1].MakeCurrent();
    EXPECT_EQ(Acquire(1), "hit");

    contexts.emplace_back();
    for (int render = 0; render < 2; ++render) EXPECT_EQ(Acquire(1), "allocate") << "a copy for each render";
    cache.EvictCurrentContext();
    EXPECT_EQ(LiveAllocations(), 8u);

    // The newcomer gets the handle of the one that went.
    contexts.pop_front();
    contexts.emplace_back();
    // A hit here would mean that the dead context's table was served on the strength of its handle
    // alone.
    EXPECT_EQ(Acquire(1), "allocate");
    EXPECT_EQ(Acquire(1), "hit");
    for (const Context& context : contexts) {
        context.MakeCurrent();
        cache.EvictCurrentContext();
    }
    EXPECT_EQ(LiveAllocations(), 0u);
}

}  // namespace
}  // namespace kornavale
