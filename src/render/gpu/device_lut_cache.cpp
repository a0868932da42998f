/*
 * Keeps LUT tables in device memory, with a row of slots for each CUDA context. A lookup under the
 * lock returns a cached table or uploads it into an empty or idle slot; if that fails, the caller
 * gets a table of its own that the cache does not keep. Ownership is by shared pointer: a slot is
 * idle when the cache holds the only reference, so a table in use by a render is not overwritten.
 */
#include "render/gpu/device_lut_cache.h"

#include <algorithm>

#include "base/immortal.h"
#include "render/gpu/render_gpu.h"

namespace kornavale {
namespace {

std::size_t TableBytes(const LoadedLut& lut) { return lut.table.size() * sizeof(float); }

// Plain memory, since it outlives the render.
std::shared_ptr<DeviceBuffer> AllocateTable(std::size_t bytes) {
    // A buffer without memory becomes a null pointer, so callers need only one test.
    auto table = std::make_shared<DeviceBuffer>(bytes, AllocationKind::Plain);
    return *table ? table : nullptr;
}

bool Upload(const LoadedLut& lut, const DeviceBuffer& table) {
    return Succeeded(cudaMemcpy(table.Data(), lut.table.data(), TableBytes(lut), cudaMemcpyHostToDevice));
}

template <class Items, class Test>
auto* FirstWhere(Items& items, const Test& test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

DeviceLut DeviceLutCache::AcquireDeviceLut(const LoadedLut& lut) {
    {
        const std::lock_guard guard(lock_);
        if (DeviceLut cached = CachedTable(lut)) return cached;
    }
    // The lock is released by now, so other threads do not wait for this upload.
    const DeviceLut own = AllocateTable(TableBytes(lut));
    return own && Upload(lut, *own) ? own : nullptr;
}

void DeviceLutCache::EvictCurrentContext() {
    const std::lock_guard guard(lock_);
    // This drops only the cache's references. A table that a render still holds is freed when the
    // render lets go of it.
    if (ContextRow* row = FindRow(CurrentCudaContextKey())) *row = {};
}

DeviceLut DeviceLutCache::CachedTable(const LoadedLut& lut) {
    const CudaContextKey key = CurrentCudaContextKey();
    ContextRow* row = FindRow(key);
    if (!row) row = ClaimRow(key);
    if (!row) return nullptr;

    Slot* slot =
        FirstWhere(row->slots, [&](const Slot& s) { return s.id == lut.id && s.loadSerial == lut.loadSerial; });
    if (!slot) {
        slot = MakeRoom(*row, TableBytes(lut));
        if (!slot) return nullptr;
        // The slot names no table during the upload, so a failed one cannot be found later as a
        // valid copy.
        slot->id = 0;
        if (!Upload(lut, *slot->table)) return nullptr;
        slot->id = lut.id;
        slot->loadSerial = lut.loadSerial;
    }
    slot->lastUse = ++useClock_;
    // The returned pointer raises the use count while the lock is still held, so no other thread
    // can see the slot as idle.
    return slot->table;
}

DeviceLutCache::ContextRow* DeviceLutCache::FindRow(const CudaContextKey& key) {
    // Unused rows have a key of zero as well, so inUse keeps them from matching a context that
    // could not be identified.
    return FirstWhere(rows_, [&](const ContextRow& row) { return row.inUse && row.key.id == key.id; });
}

DeviceLutCache::ContextRow* DeviceLutCache::ClaimRow(const CudaContextKey& key) {
    ContextRow* claimed = FirstWhere(rows_, [](const ContextRow& row) { return !row.inUse; });
    // Only when all rows are taken is the driver asked for a destroyed context. A key without a
    // handle counts as alive, so its row is not taken over here.
    if (!claimed) claimed = FirstWhere(rows_, [](const ContextRow& row) { return !CudaContextHasId(row.key); });
    if (!claimed) return nullptr;
    // This memory went with its context and must not be freed again, so the buffers let go of it
    // before the assignment below destroys them.
    for (Slot& slot : claimed->slots) {
        if (slot.table) slot.table->Abandon();
    }
    *claimed = {.inUse = true, .key = key};
    return claimed;
}

// An empty slot; else the least recently used idle one that is large enough; else the least recently used idle one.
DeviceLutCache::Slot* DeviceLutCache::MakeRoom(ContextRow& row, std::size_t bytes) {
    const auto reallocate = [bytes](Slot* slot) {
        // Passes a failed search on as null. The old table is released before the new one is
        // allocated, which leaves room for it.
        if (!slot) return slot;
        *slot = {};
        slot->table = AllocateTable(bytes);
        slot->capacity = bytes;
        return slot->table ? slot : nullptr;
    };
    const auto oldestIdle = [&row](std::size_t leastCapacity) {
        Slot* oldest = nullptr;
        for (Slot& slot : row.slots) {
            // A count of 1 is the cache's own reference. Empty slots have 0, and tables held by a
            // render have more.
            if (slot.table.use_count() != 1 || slot.capacity < leastCapacity) continue;
            if (!oldest || slot.lastUse < oldest->lastUse) oldest = &slot;
        }
        return oldest;
    };
    // If the allocation for an empty slot fails, the search goes on to the idle slots, whose
    // memory can be reused or released first.
    if (Slot* slot = reallocate(FirstWhere(row.slots, [](const Slot& s) { return !s.table; }))) return slot;
    if (Slot* slot = oldestIdle(bytes)) return slot;
    return reallocate(oldestIdle(0));
}

DeviceLutCache& DeviceLutCacheInstance() { return Immortal<DeviceLutCache>(); }

void EvictCurrentContextLuts() { DeviceLutCacheInstance().EvictCurrentContext(); }

}  // namespace kornavale
