// The tile passes, each in a *_lanes.cpp file of its own. They refer to the settings, which must outlive them.
#pragma once

#include <span>

#include "chain/render_settings.h"
#include "render/cpu/tile_pass.h"
#include "render/pass_plan.h"

namespace kornavale {

struct OutputTarget {
    HostFrame image;
    Rect rect;  // the part of the frame that it shows, from its top left
};

// The plan's passes and the output pass, at one lane width.
template <int Width>
std::vector<Sweep> MakeSweeps(RenderSettings& settings, std::span<const Pass> plan, const OutputTarget& target);

KORNAVALE_PIXEL_BEGIN

std::unique_ptr<TilePass> MakeFetchPass(const RenderSettings& settings);
std::unique_ptr<TilePass> MakeDecodeBalancePass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeLookPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeNegativePass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakePrintPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeFadePass(const PixelSettings& settings);

std::unique_ptr<TilePass> MakeHalationPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeDiffusionPass(const PixelSettings& settings);
// Writes its TemporalReport into the settings.
std::unique_ptr<TilePass> MakeDenoisePass(RenderSettings& settings);
std::unique_ptr<TilePass> MakeSharpnessPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakePrintSoftnessPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeAdjacencyPass(const PixelSettings& settings, FilmRoute route);
// For the map, it leaves the field itself in the picture.
std::unique_ptr<TilePass> MakeDyeCloudPass(const PixelSettings& settings, DyeCloudUse use);
std::unique_ptr<TilePass> MakeGrainPass(const PixelSettings& settings, bool onDensities);
std::unique_ptr<TilePass> MakeLocalContrastPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeDirtPass(const PixelSettings& settings, Specks wanted);
std::unique_ptr<TilePass> MakeDirtInDensityPass(const PixelSettings& settings);

// The map that the settings show, with its key. For the dye clouds, the picture must hold their field.
std::unique_ptr<TilePass> MakeMapViewPass(const PixelSettings& settings);
std::unique_ptr<TilePass> MakeOutputPass(const RenderSettings& settings, const OutputTarget& target);

KORNAVALE_PIXEL_END
}  // namespace kornavale
