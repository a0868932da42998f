#pragma once

#include <utility>
#include <vector>

#include "chain/render_settings.h"
#include "render/gpu/launcher.h"
#include "render/gpu/render_planes.h"
#include "render/pass_plan.h"

namespace kornavale {

// Turns the passes of the plan into launches. Each leaves its picture in the current plane.
class DevicePasses {
public:
    DevicePasses(RenderSettings& settings, const KornavaleGPUParams& params, RenderPlanes& planes, Launcher& launcher)
        : settings_(settings), params_(params), planes_(planes), launcher_(launcher) {}

    void Run(Pass pass);

private:
    using LumaKernel = decltype(&KornavaleLumaKernel);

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

    RenderSettings& settings_;
    const KornavaleGPUParams& params_;
    RenderPlanes& planes_;
    Launcher& launcher_;
};

}  // namespace kornavale
