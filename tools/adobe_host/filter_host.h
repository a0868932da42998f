// A small stand-in for Premiere Pro driving the GPU filter, on one clip.
#pragma once

#include "adobe_host/effect_host.h"
#include "hosts/premiere_gpu/api.h"

namespace kornavale::adobe_host {

// The effect holds the parameters, the time, the footage and the ledger, as it does in Premiere.
class FilterHost {
public:
    using Entry = decltype(premiere::xGPUFilterEntry);

    FilterHost(Entry* entry, EffectHost& effect);
    ~FilterHost();

    premiere::Result CreateInstance();
    // The frames that the filter asks for, counted in the clip.
    std::vector<int> Dependencies();
    premiere::Result Render(Frame& frame, const std::vector<Frame*>& neighbours);
    // The effect's current frame with the neighbours asked for; throws std::runtime_error when the render fails.
    Picture Render(ae::PixelFormat format);

    premiere::RenderParams request = {};
    premiere::DeviceFramework framework = premiere::DeviceFramework::Cuda;
    bool sceneReferred = false;

private:
    struct Callbacks;

    Entry* entry_;
    EffectHost& effect_;
    premiere::FilterFunctions functions_ = {};
    premiere::FilterInstance instance_ = {};
};

}  // namespace kornavale::adobe_host
