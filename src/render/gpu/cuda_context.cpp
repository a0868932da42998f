/*
 * Identifies CUDA contexts by the driver's ids, and returns the all-zero key whenever a step of
 * that fails.
 */
#include "render/gpu/cuda_context.h"

namespace kornavale {

CudaContextKey CurrentCudaContextKey() {
    const CudaContextApi api = ResolveCudaContextApi();
    void* handle = nullptr;
    unsigned long long id = 0;
    if (!api.getCurrent || !api.getId) return {};
    if (api.getCurrent(&handle) != 0 || !handle || api.getId(handle, &id) != 0 || id == 0) return {};
    return {id, handle};
}

bool CudaContextHasId(const CudaContextKey& key) {
    const CudaContextApi api = ResolveCudaContextApi();
    // Without a handle or the driver's function nothing proves the context gone, so it counts as
    // alive.
    if (!key.handle || !api.getId) return true;
    unsigned long long id = 0;
    return api.getId(key.handle, &id) == 0 && id == key.id;
}

}  // namespace kornavale
