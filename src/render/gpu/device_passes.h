#pragma once

#include <utility>
#include <vector>

#include "chain/render_settings.h"
#include "render/gpu/launcher.h"
#include "render/gpu/render_planes.h"
#include "render/pass_plan.h"

namespace kornavale {

// Turns the pass plan into launches. The picture ends up in the current plane, and what the temporal denoise did in
// the parameter record.
class DevicePasses {
public:
    DevicePasses(const RenderSettings& settings, KornavaleGPUParams& params, RenderPlanes& planes, Launcher& launcher)
        : settings_(settings), params_(params), planes_(planes), launcher_(launcher) {}

    void RunPlan();

private:
    using LumaKernel = decltype(&KornavaleLumaKernel);

    void Run(Pass pass);
    void RunDenoise();
    void RunSharpness();
    void RunHalation();
    void RunPrintSoftness();

    // In temporal_pass.cpp. The noise plane is empty when no neighbour was blended in.
    DevicePlanes BlendNeighbours();
    std::vector<DevicePlanes> DecodeNeighbours(const std::vector<HostFrame>& frames);

    // Each fills its helper plane from the current picture, and is empty without one.
    ImageView Linear();
    PlaneView LumaBy(LumaKernel kernel);

    void LaunchKornavaleSepKernels(SeparableMode mode, const ImageView& in, const ImageView& out);

    template <class Kernel, class... Arguments>
    void Launch(Kernel kernel, const Arguments&... arguments) {
        launcher_.Launch(kernel, LaunchGridFor(params_.frame), params_, arguments...);
    }

    // For a kernel that makes the next picture of the current one.
    template <class Kernel, class... Helpers>
    void Step(Kernel kernel, const Helpers&... helpers) {
        Launch(kernel, planes_.current.Image(), helpers..., planes_.other.Image());
        Swap();
    }

    void Swap() { std::swap(planes_.current, planes_.other); }

    const RenderSettings& settings_;
    KornavaleGPUParams& params_;
    RenderPlanes& planes_;
    Launcher& launcher_;
};

}  // namespace kornavale
