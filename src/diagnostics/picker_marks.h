// The skin picker's crosshair, and the dots on the cells that it took for skin.
#pragma once

#include "diagnostics/paint_within.h"
#include "diagnostics/palette.h"
#include "diagnostics/readings.h"

namespace kornavale {

// Pixels this near to the Sample Point stay clear.
inline constexpr int PICKER_CLEARANCE = 4;

KORNAVALE_PIXEL_BEGIN

KORNAVALE_PIXEL int Apart(int a, int b) { return Max(a - b, b - a); }

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintPickerGrid(const Rgb<F>& pixel, int x, int y, const PickerRing& ring, FrameSize frame,
                                       const WorkingSpacePlan& ws) {
    if (!ring.skinMask || ring.radius < 1) return pixel;
    const PickerGridShape grid = PickerGridShapeOf(frame);
    const int step = grid.step;
    // Puts the Sample Point on the middle pixel of the centre cell. With a long side of 1920, step
    // is 15 and half is 64: reach is 967, and the centre cell starts 960 pixels into the area,
    // with its middle 7 further on.
    const int reach = step * grid.half + step / 2;
    const int side = step * grid.Side();
    const Rect area = Moved({0, 0, side, side}, ring.x - reach, ring.y - reach);
    constexpr int LEAST_RIMMED_STEP = 4;
    const bool hasRim = step >= LEAST_RIMMED_STEP;
    // A dot with its rim spans 2 * dotRadius + 3 pixels, at most step - 1, so neighbouring dots
    // never touch. Below a step of 4 a dot is a single pixel without a rim.
    const int dotRadius = hasRim ? Min(ring.HalfStroke(), (step - LEAST_RIMMED_STEP) / 2) : 0;
    // The same for all lanes, so rows between the dots are left before any scalar work.
    const int fromRow = Apart((y - area.top) % step, step / 2);
    if (fromRow > dotRadius + hasRim) return pixel;

    return PaintWithin(area, pixel, x, y, [&](const Rgb<float>& picture, int column) {
        const int distance = Max(Apart((column - area.left) % step, step / 2), fromRow);
        if (distance > dotRadius + hasRim) return picture;
        if (Max(Apart(column, ring.x), Apart(y, ring.y)) <= PICKER_CLEARANCE) return picture;
        const int cell = (y - area.top) / step * grid.Side() + (column - area.left) / step;
        // The bits are counted with this frame's grid, so the mask must have been filled for the
        // same shape. Cell 70 is bit 6 of word 2.
        if ((ring.skinMask[cell / 32] >> cell % 32 & 1) == 0) return picture;
        return OverlayGrey(distance <= dotRadius ? OVERLAY_LIGHT : OVERLAY_FLOOR, ws);
    });
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintPickerCrosshair(const Rgb<F>& pixel, int x, int y, const PickerRing& ring,
                                            const WorkingSpacePlan& ws) {
    if (ring.radius < 1) return pixel;
    const int reach = ring.radius + 1;
    const Rect area = Moved({-reach, -reach, reach + 1, reach + 1}, ring.x, ring.y);
    return PaintWithin(area, pixel, x, y, [&](const Rgb<float>& picture, int column) {
        // The larger and the smaller distance fold all four arms into one test. With a radius of
        // 40, pixels 6 to 40 along and up to 4 aside are light; those at 5 or 41 along, or 5
        // aside, form the dark outline.
        const int along = Max(Apart(column, ring.x), Apart(y, ring.y));
        const int aside = Min(Apart(column, ring.x), Apart(y, ring.y));
        const int halfWidth = ring.HalfStroke();
        if (along <= PICKER_CLEARANCE || aside > halfWidth + 1) return picture;
        const bool onArm = along > PICKER_CLEARANCE + 1 && along <= ring.radius && aside <= halfWidth;
        return OverlayGrey(onArm ? OVERLAY_LIGHT : OVERLAY_FLOOR, ws);
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
