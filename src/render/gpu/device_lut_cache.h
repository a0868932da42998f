// Device copies of creative LUTs, so that a table is uploaded once for each CUDA context and not for each frame.
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "colour/cube_lut.h"
#include "render/gpu/cuda_context.h"
#include "render/gpu/device_memory.h"

namespace kornavale {

// While a render holds it, the table is neither overwritten nor freed.
using DeviceLut = std::shared_ptr<const DeviceBuffer>;

// Safe on any thread.
class DeviceLutCache {
public:
    // The table in the current context: from the cache, or else a copy for this caller alone. Null when both fail.
    DeviceLut AcquireDeviceLut(const LoadedLut& lut);

    void EvictCurrentContext();

private:
    struct Slot {
        std::shared_ptr<DeviceBuffer> table;
        std::size_t capacity = 0;
        LutContentId id = 0;  // 0 while the memory holds no table
        std::uint32_t loadSerial = 0;
        std::uint64_t lastUse = 0;
    };

    struct ContextRow {
        bool inUse = false;
        CudaContextKey key;
        std::array<Slot, 4> slots;
    };

    // With the lock held.
    DeviceLut CachedTable(const LoadedLut& lut);
    ContextRow* FindRow(const CudaContextKey& key);
    ContextRow* ClaimRow(const CudaContextKey& key);
    static Slot* MakeRoom(ContextRow& row, std::size_t bytes);

    std::mutex lock_;
    std::array<ContextRow, 8> rows_;
    std::uint64_t useClock_ = 0;
};

DeviceLutCache& DeviceLutCacheInstance();

}  // namespace kornavale
