// The front door of Premiere Pro's GPU filter. Where no instance can be made, Premiere renders through EffectMain.
#include <memory>

#include "hosts/premiere_gpu/filter.h"

namespace kornavale::premiere {
namespace {

const KornavaleGPUFilter* FilterOf(const FilterInstance* instance) {
    return static_cast<const KornavaleGPUFilter*>(instance->privateData);
}

Result CreateInstance(FilterInstance* instance) try {
    auto filter = std::make_unique<KornavaleGPUFilter>(*instance);
    if (!filter->CanRender()) return Result::Failed;
    instance->privateData = filter.release();
    return Result::Ok;
} catch (...) {
    return Result::Failed;
}

Result DisposeInstance(FilterInstance* instance) {
    delete FilterOf(instance);
    instance->privateData = nullptr;
    return Result::Ok;
}

Result GetFrameDependencies(FilterInstance* instance, const RenderParams* request, std::int32_t* query,
                            FrameDependency* dependency) try {
    return dependency ? FilterOf(instance)->GetFrameDependencies(*request, query, *dependency) : Result::NotImplemented;
} catch (...) {
    return Result::Failed;
}

Result Precompute(FilterInstance*, const RenderParams*, std::int32_t, FrameHandle) { return Result::NotImplemented; }

Result Render(FilterInstance* instance, const RenderParams* request, const FrameHandle* frames,
              std::uint64_t frameCount, FrameHandle* output) try {
    return output ? FilterOf(instance)->Render(*request, {frames, frames ? frameCount : 0}, *output) : Result::Failed;
} catch (...) {
    return Result::Failed;
}

}  // namespace

Result xGPUFilterEntry(std::uint32_t, std::int32_t* index, std::int32_t startup, const HostSuites*,
                       FilterFunctions* functions, FilterInfo* info) {
    if (!startup) return Result::Ok;
    *functions = {CreateInstance, DisposeInstance, GetFrameDependencies, Precompute, Render};
    // The file has one filter. An index that we leave as it is tells the host to ask no further.
    if (*index > 0) return Result::InvalidArguments;
    if (*index < 0) ++*index;
    *info = {FILTER_INTERFACE_VERSION};
    return Result::Ok;
}

}  // namespace kornavale::premiere
