#pragma once

#include <span>

#include "hosts/premiere_gpu/host.h"

namespace kornavale::premiere {

// The effect on one clip and one CUDA device. Premiere may call it from several threads at once.
class KornavaleGPUFilter {
public:
    explicit KornavaleGPUFilter(const FilterInstance& instance) : host_(instance) {}

    bool CanRender() const;

    // Names one neighbour frame and, if there is another, moves the query on. NotImplemented when there is none.
    Result GetFrameDependencies(const RenderParams& request, std::int32_t* query, FrameDependency& dependency) const;

    // Renders `target` in place. After the current frame, `frames` holds the neighbours in the order we named them.
    Result Render(const RenderParams& request, std::span<const FrameHandle> frames, FrameHandle target) const;

private:
    void BuildSettings(const RenderParams& request, FrameSize size, RenderSettings& settings) const;

    Host host_;
};

}  // namespace kornavale::premiere
