#include <cstdlib>
#include <string_view>

#include "render/gpu/device_memory.h"
#include "render/gpu/kernels/kernels.h"
#include "render/gpu/render_gpu.h"

namespace kornavale {
namespace {

bool IsCpuForced() {
    const char* value = std::getenv("KORNAVALE_FORCE_CPU");
    return value && std::string_view(value) == "1";
}

}  // namespace

bool IsCudaRenderSupported() {
    static const bool cpuForced = IsCpuForced();
    // Asking after a kernel loads our code for the current device, which takes all that a render needs.
    cudaFuncAttributes attributes;
    return !cpuForced &&
           Succeeded(cudaFuncGetAttributes(&attributes, reinterpret_cast<const void*>(KornavaleSeg1Kernel)));
}

}  // namespace kornavale
