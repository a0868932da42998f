// Which passes a frame goes through, and in what order. The CPU and GPU drivers both follow this one plan.
#pragma once

#include <vector>

#include "chain/pixel_settings.h"

namespace kornavale {

enum class Pass {
    FirstSegment,  // fetch, camera decode, balance and veil; and the look segment, unless the denoise comes between
    Denoise,       // temporal, then spatial
    LookSegment,
    Sharpness,
    Halation,
    Adjacency,
    Diffusion,

    // The film path.
    DyeClouds,
    SecondSegment,

    // The density path: between Negative and Print the picture holds densities, and the pre-negative one is kept aside.
    Negative,
    AdjacencyInDensity,
    DyeCloudsInDensity,
    TextureInDensity,  // grain and dirt on the negative
    PrintSoftness,
    Print,

    LocalContrast,
    DirtAndFade,

    // Each of these stands in for its module's pass and ends the plan.
    HalationSourcesView,
    AdjacencyMapView,
    GlowSourcesView,
    DyeCloudsView,
};

// Whether a pass reads other pixels than the one it writes.
bool ReadsNeighbours(Pass pass);

enum class FilmRoute { FilmPath, DensityPath };

// The density path, when something acts between negative and print. A driver that has no memory for the pre-negative
// picture takes the film path instead.
FilmRoute WantedRoute(const PixelSettings& settings);

// The passes between the source and the output pass. The pre-film view has none.
std::vector<Pass> PlanPasses(const PixelSettings& settings, FilmRoute route);

// Whether the picture needs more than PointChainPixel can do: a pass that it does not take, or a woven source.
bool NeedsSpatialStages(const PixelSettings& settings);

}  // namespace kornavale
