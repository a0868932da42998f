/*
 * Allocates the working planes of a render, the two required pictures first and the optional
 * planes after them, so that optional ones cannot take the memory the pictures need.
 */
#include "render/gpu/render_planes.h"

#include <algorithm>

namespace kornavale {
namespace {

// The blurs run one after another and share their planes, so the largest need counts, not the sum:
// 1 for print softness and 2 for the aura give 2.
int BlurPlanesWanted(const PixelSettings& settings) {
    constexpr int FOR_AURA = 2;
    return std::max({settings.mtfOn ? settings.sharpness.blurs.count : 0,
                     settings.printSoftnessOn ? settings.printSoftness.count : 0,
                     settings.halationOn && settings.halation.auraOn ? FOR_AURA : 0});
}

}  // namespace

RenderPlanes::RenderPlanes(const PixelSettings& settings) {
    // Reads kind at each call, so once the first picture has fallen back to Plain, every later
    // plane is allocated that way too.
    const auto allocate = [&](int count) { return DevicePlanes(settings.frame, count, kind); };
    current = allocate(3);
    if (!current) {
        kind = AllocationKind::Plain;
        current = allocate(3);
    }
    if (current) other = allocate(3);
    if (!other) return;

    if (settings.halationOn || settings.adjacencyOn) luma = allocate(1);
    if (settings.mtfOn || settings.denoiseOn || settings.diffusionOn) linear = allocate(3);
    if (WantedRoute(settings) == FilmRoute::DensityPath) preNegative = allocate(3);
    blurs = allocate(BlurPlanesWanted(settings));
}

}  // namespace kornavale
