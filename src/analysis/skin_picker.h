// The skin picker: the Sample Point marks a face, and readings then describe the region of like colour around it.
#pragma once

#include <optional>

#include "analysis/sample_rows.h"
#include "chain/render_settings.h"

namespace kornavale {

struct PickerPoint {
    int x, y;
};

// Kept far enough from the edges for its window. Nothing when the picker is off or the frame is too small.
std::optional<PickerPoint> PickerPointPixels(const RenderSettings& settings);

// The 9 x 9 source pixels around the point.
std::optional<SampleRow> ReadPickerWindow(const FrameSampler& sampler, PickerPoint point);

struct SkinRegion {
    SampleRow samples;                // source values
    std::vector<std::uint32_t> mask;  // as in PickerRing
};

// There is no test of hue: the point is trusted. Nothing when the frame could not be read.
std::optional<SkinRegion> GrowSkinRegion(const FrameSampler& sampler, PickerPoint point, const PixelSettings& settings);

// Puts the crosshair into the readings, with the region's dots if it is large enough, and with why there is no answer.
void PickerRingMarker(RenderSettings& settings, PickerPoint point, SkinRegion region, CorrectionKind outcome);

// The lower middle one of an even number.
float Median(std::vector<float> values);

}  // namespace kornavale
