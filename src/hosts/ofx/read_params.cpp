/*
 * Reads an effect's parameters at one time and builds render settings from them. The sample point
 * takes a longer way than the rest: from the host's value to a fraction of the frame, then to
 * pixels of the given size, so one stored point fits any render scale.
 */
#include "hosts/ofx/read_params.h"

#include "hosts/common/host_numbers.h"
#include "hosts/ofx/host.h"
#include "settings/build_settings.h"

namespace kornavale::ofx {
namespace {

// In fractions of the frame, from its top left.
struct FramePoint {
    float across;
    float down;
};

std::optional<CanonicalRect> RectOfPoints(Effect instance, double time) {
    if (HostPointContract() == PointContract::Fraction) return CanonicalRect{0, 0, 1, 1};
    return instance.FindClip(SOURCE_CLIP).RegionOfDefinition(time);
}

// Written as a negation so that a NaN extent is refused along with zero and negative ones. A value
// of 150 between 100 and 300 gives 0.25.
std::optional<float> ShareOf(double value, double from, double to) {
    const float extent = static_cast<float>(to) - static_cast<float>(from);
    if (!(extent > 0)) return std::nullopt;
    return (static_cast<float>(value) - static_cast<float>(from)) / extent;
}

std::optional<FramePoint> ReadSamplePoint(Effect instance, double time) {
    const std::optional<CanonicalPoint> point = instance.Params().GetPoint(Param::SamplePoint, time);
    const std::optional<CanonicalRect> rect = RectOfPoints(instance, time);
    if (!point || !rect) return std::nullopt;
    const std::optional<float> across = ShareOf(point->x, rect->x1, rect->x2);
    const std::optional<float> up = ShareOf(point->y, rect->y1, rect->y2);
    if (!across || !up) return std::nullopt;
    // The host measures upwards and the frame downwards, so 0.75 up becomes 0.25 down.
    return FramePoint{*across, 1 - *up};
}

PixelPoint InPixels(FramePoint point, FrameSize size) {
    return {WithinReach(point.across * size.width), WithinReach(point.down * size.height)};
}

}  // namespace

HostParamArray ReadHostParams(Effect instance, double time, bool draft, FrameSize size) {
    HostParamArray params = instance.Params().Values(time);
    // Changes only this copy; the host's own parameter keeps its value.
    if (draft) params.Set(Param::HighQuality, 0);
    const std::optional<FramePoint> point = size.IsEmpty() ? std::nullopt : ReadSamplePoint(instance, time);
    // Without a readable point, samplePoint stays as Values left it.
    if (point) params.samplePoint = InPixels(*point, size);
    return params;
}

void BuildSettingsFromHostParams(Effect instance, double time, bool draft, FrameSize size, RenderSettings& settings) {
    BuildRenderSettings(ReadHostParams(instance, time, draft, size), settings);
}

}  // namespace kornavale::ofx
