/*
 * Starts the worker pool for a host adapter, and at unloading stops it before releasing what its
 * threads might use.
 */
#include "hosts/common/lifetime.h"

#include <thread>

#include "base/worker_pool.h"
#include "files/lut_cache.h"
#include "files/still_request.h"
#include "platform/plane_memory.h"
#include "platform/shared_library.h"

namespace kornavale {
namespace {

constexpr int THREADS_WHEN_UNKNOWN = 4;

}  // namespace

void StartUp() {
    StayLoadedIfUnloadingLeaks();
    // The standard lets this return 0 when the number is not known.
    const int hardwareThreads = static_cast<int>(std::thread::hardware_concurrency());
    StartWorkerPool(hardwareThreads > 0 ? hardwareThreads : THREADS_WHEN_UNKNOWN);
}

void ShutDown() {
    StopWorkerPool();
    ReleaseIdlePlaneMemory();
    LutCacheInstance().Clear();
    GetStillExportRequest().Clear();
}

}  // namespace kornavale
