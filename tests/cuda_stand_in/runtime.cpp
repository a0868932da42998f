/*
 * Implements the CUDA calls on one simulated device, whose contexts, heaps, call counts and
 * pending fault are shared under one lock. Allocations, copies and launches go through Attempt,
 * which takes the lock, counts the call, decides whether it is to fail and only then does the
 * work. Copies and kernels touch memory inside RunOnDevice, which opens the current context's heap
 * for just that long. The current context and the last error belong to each thread.
 */
#include <cuda_runtime.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "base/immortal.h"
#include "cuda_stand_in/device_heap.h"
#include "cuda_stand_in/grid.h"
#include "cuda_stand_in/stand_in.h"
#include "platform/entry_point.h"
#include "render/gpu/cuda_context.h"

namespace kornavale::cuda_stand_in {
namespace {

// Its address is its handle, which a later context may get again.
struct ContextState {
    unsigned long long id = 0;  // 0 while there is none
    DeviceHeap heap;
};

struct CallRecord {
    long count = 0;
    long firstFailing = 0;
    long failingCount = 0;
};

// One lock serves it all: the default stream, too, does one thing at a time.
struct Device {
    std::mutex lock;
    bool present = true;
    // The first place is the shared context that every thread starts in, so it has an id from the
    // beginning.
    std::array<ContextState, 16> contexts = {ContextState{.id = 1}};
    // Only ever counts up, so a context that reuses a place, and with it a handle, can still be
    // told from the earlier one by its id.
    unsigned long long lastContextId = 1;
    std::array<CallRecord, 5> calls;
    bool faulted = false;  // until the next synchronise

    CallRecord& RecordOf(Call call) { return calls[static_cast<int>(call)]; }
};

Device& TheDevice() { return Immortal<Device>(); }

thread_local int currentContext = 0;
thread_local cudaError_t lastError = cudaSuccess;

DeviceHeap& CurrentHeap() { return TheDevice().contexts[currentContext].heap; }

// Only a failure is stored. A later success leaves it in place until cudaGetLastError takes it.
cudaError_t Outcome(bool succeeded) { return succeeded ? cudaSuccess : lastError = cudaErrorStandIn; }

// Under the lock. Counts the call.
bool Fails(Call call) {
    CallRecord& record = TheDevice().RecordOf(call);
    // Calls are numbered from 0. With firstFailing 7 and failingCount 2, calls 7 and 8 fail: call
    // 6 gives -1 and call 9 gives 2. A failingCount of 0 lets every call through.
    const long sinceFirstFailing = record.count++ - record.firstFailing;
    return sinceFirstFailing >= 0 && sinceFirstFailing < record.failingCount;
}

// work() runs under the lock unless the call is to fail, and says whether it succeeded.
template <class Work>
cudaError_t Attempt(Call call, const Work& work) {
    const std::lock_guard guard(TheDevice().lock);
    // Fails must come first, since it also counts: a call is then counted even when there is no
    // device.
    return Outcome(!Fails(call) && TheDevice().present && work());
}

cudaError_t Allocate(void** memory, std::size_t bytes, bool streamOrdered) {
    return Attempt(Call::Allocation,
                   [&] { return (*memory = CurrentHeap().Allocate(bytes, streamOrdered)) != nullptr; });
}

// Frees are neither counted nor made to fail, so they do not go through Attempt.
cudaError_t Free(void* memory, bool streamOrdered) {
    const std::lock_guard guard(TheDevice().lock);
    CurrentHeap().Free(memory, streamOrdered);
    return cudaSuccess;
}

void RequireRows(const void* start, std::size_t pitch, std::size_t rowBytes, std::size_t rows, bool onDevice) {
    Require(rows > 0 && rowBytes > 0 && pitch >= rowBytes, "a copy is empty, or its rows overlap");
    // The last row needs no padding after it: three rows of 200 bytes at a pitch of 256 span 712
    // bytes, not 768. For host memory no extent is known, so the check is that it does not start
    // in the current context's heap.
    Require(onDevice ? CurrentHeap().Holds(start, pitch * (rows - 1) + rowBytes) : !CurrentHeap().Holds(start, 1),
            "a copy goes in the wrong direction, or beyond its allocation");
}

template <class Work>
bool RunOnDevice(const Work& work) {
    CurrentHeap().WithAccess(work);
    return true;
}

cudaError_t ProbeDevice() {
    const std::lock_guard guard(TheDevice().lock);
    return Outcome(TheDevice().present);
}

}  // namespace

cudaError_t Launch(dim3 grid, dim3 block, const std::function<void()>& thread) {
    // CUDA's own limits on the threads in a block and on the grid's second dimension.
    constexpr unsigned MOST_BLOCK_THREADS = 1024, MOST_GRID_ROWS = 65535;
    const bool valid = grid.x > 0 && grid.y > 0 && grid.y <= MOST_GRID_ROWS && block.x * block.y <= MOST_BLOCK_THREADS;
    return Attempt(Call::Launch, [&] {
        if (!valid) return false;
        // Returns true, because the launch itself succeeds; the fault waits for the next
        // synchronise. Attempt already holds the lock that Fails needs.
        if (Fails(Call::Kernel)) return TheDevice().faulted = true;
        return RunOnDevice([&] { RunGrid(grid, block, thread); });
    });
}

void SetDevicePresent(bool present) {
    const std::lock_guard guard(TheDevice().lock);
    TheDevice().present = present;
}

std::size_t LiveAllocations() {
    const std::lock_guard guard(TheDevice().lock);
    std::size_t count = 0;
    for (const ContextState& context : TheDevice().contexts) count += context.heap.AllocationCount();
    return count;
}

long CallCount(Call call) {
    const std::lock_guard guard(TheDevice().lock);
    return TheDevice().RecordOf(call).count;
}

// CallCount takes the lock and lets go of it before the body locks again; the mutex is not
// recursive. After 5 calls, nth = 1 makes first_ 6, which is the second call from now. Each kind
// of call has one range, so a second object for the same kind would replace the first one's.
FailingCall::FailingCall(Call call, long nth, long count) : call_(call), first_(CallCount(call) + nth) {
    const std::lock_guard guard(TheDevice().lock);
    TheDevice().RecordOf(call).firstFailing = first_;
    TheDevice().RecordOf(call).failingCount = count;
}

FailingCall::~FailingCall() {
    const std::lock_guard guard(TheDevice().lock);
    TheDevice().RecordOf(call_).failingCount = 0;
}

Context::Context() {
    const std::lock_guard guard(TheDevice().lock);
    auto& contexts = TheDevice().contexts;
    // An id of 0 marks a free place. When all 16 are taken the search ends at 16, and at() below
    // throws.
    place_ = static_cast<int>(std::ranges::find(contexts, 0u, &ContextState::id) - contexts.begin());
    contexts.at(place_).id = ++TheDevice().lastContextId;
    MakeCurrent();
}

Context::~Context() {
    const std::lock_guard guard(TheDevice().lock);
    // Releases what the context still holds, so its allocations stop counting as live and the
    // place can be given out again with an empty heap.
    TheDevice().contexts[place_].heap.FreeAll();
    TheDevice().contexts[place_].id = 0;
    if (currentContext == place_) currentContext = 0;
}

void Context::MakeCurrent() const { currentContext = place_; }

extern "C" {

KORNAVALE_ENTRY_POINT cudaError_t cudaMalloc(void** memory, std::size_t bytes) {
    return Allocate(memory, bytes, false);
}
cudaError_t cudaMallocAsync(void** memory, std::size_t bytes, cudaStream_t) { return Allocate(memory, bytes, true); }
KORNAVALE_ENTRY_POINT cudaError_t cudaFree(void* memory) { return Free(memory, false); }
cudaError_t cudaFreeAsync(void* memory, cudaStream_t) { return Free(memory, true); }

cudaError_t cudaMemcpy2D(void* to, std::size_t toPitch, const void* from, std::size_t fromPitch, std::size_t rowBytes,
                         std::size_t rows, cudaMemcpyKind kind) {
    return Attempt(Call::Copy, [&] {
        // The destination is device memory unless the copy goes to the host, and the source is
        // unless it comes from there, so a copy within the device has both sides checked against
        // the heap.
        RequireRows(to, toPitch, rowBytes, rows, kind != cudaMemcpyDeviceToHost);
        RequireRows(from, fromPitch, rowBytes, rows, kind != cudaMemcpyHostToDevice);
        return RunOnDevice([&] {
            for (std::size_t y = 0; y < rows; ++y) {
                std::memcpy(static_cast<char*>(to) + y * toPitch, static_cast<const char*>(from) + y * fromPitch,
                            rowBytes);
            }
        });
    });
}

cudaError_t cudaMemset2D(void* to, std::size_t pitch, int value, std::size_t rowBytes, std::size_t rows) {
    return Attempt(Call::Copy, [&] {
        RequireRows(to, pitch, rowBytes, rows, true);
        return RunOnDevice([&] {
            for (std::size_t y = 0; y < rows; ++y) std::memset(static_cast<char*>(to) + y * pitch, value, rowBytes);
        });
    });
}

KORNAVALE_ENTRY_POINT cudaError_t cudaMemcpy(void* to, const void* from, std::size_t bytes, cudaMemcpyKind kind) {
    // A plain copy is a single row whose pitch is its own length, so it gets the same checks and
    // counts as one copy.
    return cudaMemcpy2D(to, bytes, from, bytes, bytes, 1, kind);
}

cudaError_t cudaMemset(void* to, int value, std::size_t bytes) { return cudaMemset2D(to, bytes, value, bytes, 1); }

// Succeeds whenever the device is present; being no counted kind of call, it cannot be made to
// fail by FailingCall.
cudaError_t cudaFuncGetAttributes(cudaFuncAttributes*, const void*) { return ProbeDevice(); }
// A fault is reported by the next synchronise, whatever else makes that one fail, and then it is over.
cudaError_t cudaDeviceSynchronize() {
    const std::lock_guard guard(TheDevice().lock);
    const bool faulted = std::exchange(TheDevice().faulted, false);
    return Outcome(!Fails(Call::Synchronise) && TheDevice().present && !faulted);
}
cudaError_t cudaGetLastError() { return std::exchange(lastError, cudaSuccess); }

}  // extern "C"

}  // namespace kornavale::cuda_stand_in

kornavale::CudaContextApi kornavale::ResolveCudaContextApi() {
    using namespace cuda_stand_in;
    // The handle is the address of a place in a fixed array, so it stays valid as a pointer even
    // after its context has gone.
    const auto getCurrent = [](void** handle) {
        *handle = &TheDevice().contexts[currentContext];
        return 0;
    };
    const auto getId = [](void* handle, unsigned long long* id) {
        const std::lock_guard guard(TheDevice().lock);
        *id = static_cast<ContextState*>(handle)->id;
        // A handle whose context has been destroyed has id 0 and yields an error, here any nonzero
        // result.
        return *id == 0 ? 1 : 0;
    };
    return {getCurrent, getId};
}
