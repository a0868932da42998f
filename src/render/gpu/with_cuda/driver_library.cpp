#include "platform/shared_library.h"
#include "render/gpu/cuda_context.h"

namespace kornavale {

// The functions outlive our reference: whoever made a context keeps the library loaded.
CudaContextApi ResolveCudaContextApi() {
    const SharedLibrary driver = SharedLibrary::IfLoaded(SystemLibrary::CudaDriver);
    return {driver.Find<int(void**)>("cuCtxGetCurrent"), driver.Find<int(void*, unsigned long long*)>("cuCtxGetId")};
}

}  // namespace kornavale
