#include <algorithm>

#include "render/cpu/passes.h"

namespace kornavale {
namespace {

// A pass of the plan may take several tile passes. If it reads neighbours, the first of them does.
void AddPass(Sweep& sweep, Pass pass, RenderSettings& settings, bool densityPath) {
    switch (pass) {
        case Pass::FirstSegment:
            sweep.push_back(MakeFetchPass(settings));
            sweep.push_back(MakeDecodeBalancePass(settings));
            if (!settings.denoiseOn) sweep.push_back(MakeLookPass(settings));
            break;
        case Pass::LookSegment: sweep.push_back(MakeLookPass(settings)); break;
        case Pass::Halation: sweep.push_back(MakeHalationPass(settings)); break;
        case Pass::Diffusion: sweep.push_back(MakeDiffusionPass(settings)); break;
        case Pass::SecondSegment:
            if (settings.film.PrintIsLive()) {
                sweep.push_back(MakeNegativePass(settings));
                sweep.push_back(MakePrintPass(settings));
            }
            break;
        case Pass::Negative: sweep.push_back(MakeNegativePass(settings)); break;
        case Pass::TextureInDensity:
            if (settings.dirtOnNegative) sweep.push_back(MakeDirtInDensityPass(settings));
            break;
        case Pass::Print: sweep.push_back(MakePrintPass(settings)); break;
        case Pass::LocalContrast: sweep.push_back(MakeLocalContrastPass(settings)); break;
        case Pass::DirtAndFade:
            if (settings.dirtOn) sweep.push_back(MakeDirtPass(settings, settings.SpecksOnPrint(densityPath)));
            if (settings.fade.active) sweep.push_back(MakeFadePass(settings));
            break;
        default: break;
    }
}

}  // namespace

template <>
std::vector<Sweep> MakeSweeps<LANE_COUNT>(RenderSettings& settings, std::span<const Pass> plan,
                                          const OutputTarget& target) {
    const bool densityPath = std::ranges::count(plan, Pass::Negative) > 0;
    std::vector<Sweep> sweeps(1);
    for (const Pass pass : plan) {
        if (ReadsNeighbours(pass)) sweeps.emplace_back();
        AddPass(sweeps.back(), pass, settings, densityPath);
    }
    sweeps.back().push_back(MakeOutputPass(settings, target));
    return sweeps;
}

}  // namespace kornavale
