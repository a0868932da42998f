// Telling CUDA contexts apart, which the runtime cannot do without the driver library.
#pragma once

#include <cstdint>

namespace kornavale {

// Each returns the driver's status, 0 for success. They are null while the library is not loaded.
struct CudaContextApi {
    int (*getCurrent)(void** handle) = nullptr;
    int (*getId)(void* handle, unsigned long long* id) = nullptr;
};

CudaContextApi ResolveCudaContextApi();

// A handle may come back for a new context, an id never does. All zero is any context that cannot be identified.
struct CudaContextKey {
    std::uint64_t id = 0;
    void* handle = nullptr;
};

CudaContextKey CurrentCudaContextKey();

// False once the context is known to have been destroyed.
bool CudaContextHasId(const CudaContextKey& key);

}  // namespace kornavale
