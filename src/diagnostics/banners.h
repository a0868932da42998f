// Text on a dark plate: the badge that names the view, the balance wheel's hint under it, and the picker's label.
#pragma once

#include <span>

#include "diagnostics/dot_font.h"
#include "diagnostics/paint_within.h"
#include "diagnostics/palette.h"
#include "diagnostics/show.h"

namespace kornavale {

struct Plate {
    Rect area;  // empty when there is nothing to show
    std::array<PlacedText, 2> lines = {};
};

Plate PlanDiagBanner(DiagBannerId banner, FrameSize frame);
// Below the readouts at the right edge, given in their order down the frame, where it would meet them.
Plate PlanHintBanner(WheelHint hint, FrameSize frame, std::span<const Rect> readouts = {});
Plate PlanPickerLabel(const PickerRing& ring, FrameSize frame);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintPlate(const Rgb<F>& pixel, int x, int y, const Plate& plate, const WorkingSpacePlan& ws) {
    return PaintWithin(plate.area, pixel, x, y, [&](const Rgb<float>&, int column) {
        const int thirds =
            CoverageThirds(TextCoverage(plate.lines[0], column, y) + TextCoverage(plate.lines[1], column, y));
        return OverlayGrey(Mix(OVERLAY_FLOOR, OVERLAY_LIGHT, ToFloat(thirds) / 3), ws);
    });
}

// On output code values, so that the badge looks the same in every output.
template <class F>
KORNAVALE_PIXEL Rgb<F> PaintDiagBanner(const Rgb<F>& signal, int x, int y, const Plate& badge) {
    return PaintWithin(badge.area, signal, x, y, [&](const Rgb<float>& picture, int column) {
        constexpr float PLATE_LEVEL = 0.04f, PLATE_OPACITY = 0.82f, TEXT_OPACITY = 0.95f;
        const Rgb<float> amber = {1, 0.62f, 0.05f};
        const float lit = ToFloat(TextCoverage(badge.lines[0], column, y)) * (TEXT_OPACITY / FULL_COVERAGE);
        return Mix(Mix(picture, PLATE_LEVEL, PLATE_OPACITY), amber, lit);
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
