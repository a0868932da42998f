/*
 * Turns the plan into sweeps, the lists of tile passes that run one after another on each tile. A
 * pass that reads neighbours opens a new sweep, because the tiles of the sweep before must all be
 * published by then. AddPass translates one pass of the plan into its tile passes, and the output
 * pass closes the last sweep.
 */
#include <algorithm>

#include "render/cpu/passes.h"

namespace kornavale {
namespace {

// A pass of the plan may take several tile passes. If it reads neighbours, the first of them does.
void AddPass(Sweep& sweep, Pass pass, RenderSettings& settings, bool densityPath) {
    // Grain at the negative works on densities only when the plan has a negative pass of its own.
    // Otherwise SecondSegment adds it ahead of the negative pass, where the picture does not hold
    // densities yet.
    const auto addGrainIfAt = [&](GrainPosition position) {
        const bool onDensities = densityPath && position == GrainPosition::Negative;
        if (settings.GrainIsAt(position)) sweep.push_back(MakeGrainPass(settings, onDensities));
    };
    switch (pass) {
        case Pass::FirstSegment:
            sweep.push_back(MakeFetchPass(settings));
            sweep.push_back(MakeDecodeBalancePass(settings));
            if (!settings.denoiseOn) sweep.push_back(MakeLookPass(settings));
            break;
        case Pass::LookSegment: sweep.push_back(MakeLookPass(settings)); break;
        case Pass::Halation: sweep.push_back(MakeHalationPass(settings)); break;
        case Pass::Diffusion: sweep.push_back(MakeDiffusionPass(settings)); break;
        case Pass::Denoise: sweep.push_back(MakeDenoisePass(settings)); break;
        case Pass::Sharpness: sweep.push_back(MakeSharpnessPass(settings)); break;
        case Pass::PrintSoftness: sweep.push_back(MakePrintSoftnessPass(settings)); break;
        case Pass::Adjacency: sweep.push_back(MakeAdjacencyPass(settings, FilmRoute::FilmPath)); break;
        case Pass::AdjacencyInDensity: sweep.push_back(MakeAdjacencyPass(settings, FilmRoute::DensityPath)); break;
        case Pass::DyeClouds: sweep.push_back(MakeDyeCloudPass(settings, DyeCloudUse::OnCodeValues)); break;
        case Pass::DyeCloudsInDensity: sweep.push_back(MakeDyeCloudPass(settings, DyeCloudUse::OnDensities)); break;
        case Pass::SecondSegment:
            addGrainIfAt(GrainPosition::Negative);
            if (settings.film.PrintIsLive()) {
                sweep.push_back(MakeNegativePass(settings));
                sweep.push_back(MakePrintPass(settings));
            }
            addGrainIfAt(GrainPosition::Printed);
            break;
        case Pass::Negative: sweep.push_back(MakeNegativePass(settings)); break;
        case Pass::TextureInDensity:
            addGrainIfAt(GrainPosition::Negative);
            if (settings.dirtOnNegative) sweep.push_back(MakeDirtInDensityPass(settings));
            break;
        case Pass::Print:
            sweep.push_back(MakePrintPass(settings));
            addGrainIfAt(GrainPosition::Printed);
            break;
        case Pass::LocalContrast: sweep.push_back(MakeLocalContrastPass(settings)); break;
        case Pass::DirtAndFade:
            if (settings.dirtOn) sweep.push_back(MakeDirtPass(settings, settings.SpecksOnPrint(densityPath)));
            if (settings.fade.active) sweep.push_back(MakeFadePass(settings));
            break;
        case Pass::DyeCloudsView: sweep.push_back(MakeDyeCloudPass(settings, DyeCloudUse::Map)); [[fallthrough]];
        case Pass::HalationSourcesView:
        case Pass::AdjacencyMapView:
        case Pass::GlowSourcesView: sweep.push_back(MakeMapViewPass(settings)); break;
    }
}

}  // namespace

template <>
std::vector<Sweep> MakeSweeps<LANE_COUNT>(RenderSettings& settings, std::span<const Pass> plan,
                                          const OutputTarget& target) {
    // Taken from the plan and not from the settings, since Render falls back to the film path when
    // there is no memory for the pre-negative plane. Grain and dirt must match the path that was
    // planned in the end.
    const bool densityPath = std::ranges::count(plan, Pass::Negative) > 0;
    std::vector<Sweep> sweeps(1);
    if (settings.show.preFilmDiag) {
        sweeps.back().push_back(MakeFetchPass(settings));
        sweeps.back().push_back(MakeDecodeBalancePass(settings));
    }
    for (const Pass pass : plan) {
        // A pass that opens a sweep must add at least one tile pass, its neighbour reader first,
        // since RunSweeps calls Publish and Prepare on the front of the next sweep. If halation
        // and sharpness read neighbours and the second segment does not, a plan of FirstSegment,
        // Halation, Sharpness and SecondSegment gives three sweeps, and the last holds sharpness,
        // the second segment and the output pass.
        if (ReadsNeighbours(pass)) sweeps.emplace_back();
        AddPass(sweeps.back(), pass, settings, densityPath);
    }
    sweeps.back().push_back(MakeOutputPass(settings, target));
    return sweeps;
}

}  // namespace kornavale
