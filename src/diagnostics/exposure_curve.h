// The pre-film view: what Balance does to tone, plotted over the picture with code values along both axes.
#pragma once

#include "colour/balance.h"
#include "diagnostics/panel.h"
#include "diagnostics/plot_lines.h"

namespace kornavale {

// A sign and two digits, as in "-12"; below ten the middle place is blank, as in "+ 3".
inline constexpr int STOP_LABEL_CHARACTERS = 3;

struct ExposurePlot {
    Rect area;
    bool hasLabels = false;  // and with them gridlines and the pivot
    int dotSize = 1;
    // Multiplies linear light: one stop of exposure gives 2.
    float exposureGain = 1;
    float pivotHeight = 0;  // as a share of the plot
    // A code value of the working space, already encoded, as is pivotColour.
    float gridLevel = 0;
    Rgb<float> pivotColour = {};
};

ExposurePlot PlanExposurePlot(const BalanceParams& balance, FrameSize frame, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

// The whole stop nearest to a place on an axis.
template <class F>
struct Gridline {
    F stop;
    F place;            // 0..1 along the axis
    MaskOf<F> hasRoom;  // its neighbours are far enough for labels
};

// Stop 0 gives mid grey's code value, and stop 1 that of light 0.36.
template <class F>
KORNAVALE_PIXEL F StopToCode(F stop, const WorkingSpacePlan& ws) {
    return EncodeLight(Exp2(stop) * MID_GRAY_LIGHT, ws);
}

template <class F>
KORNAVALE_PIXEL F NearestStop(F code, const WorkingSpacePlan& ws) {
    // Floor(x + 0.5) rounds to the nearest stop, so stop 0 holds light from about 0.127 to 0.255.
    // The floor on light keeps Log2 finite and makes -31 the lowest stop.
    return Floor(Log2(Max(WsLogToLinear(code, ws), DARKEST_LIGHT) * (1 / MID_GRAY_LIGHT)) + 0.5f);
}

template <class F>
KORNAVALE_PIXEL Gridline<F> NearestGridline(F place, int axisPixels, int dotSize, const WorkingSpacePlan& ws) {
    const F stop = NearestStop(place * ws.diffuseWhite, ws);
    const F code = StopToCode(stop, ws);
    // Stops crowd together in a curve's toe, so the narrower of the two gaps decides. In DaVinci
    // Intermediate on a 1000-pixel axis, mid grey has about 135 pixels, against the 34 that a
    // label needs at dot size 2.
    const F spacing = Min(StopToCode(stop + 1.0f, ws) - code, code - StopToCode(stop - 1.0f, ws));
    const F pixels = spacing * (ToFloat(axisPixels) / ws.diffuseWhite);
    return {stop, code / ws.diffuseWhite, pixels >= ToFloat(TextWidth(STOP_LABEL_CHARACTERS, dotSize))};
}

template <class F>
KORNAVALE_PIXEL F GridlineStrength(F place, int axisPixels, int dotSize, const WorkingSpacePlan& ws) {
    constexpr float OPACITY = 0.45f, HALF_WIDTH = 1.5f;
    const Gridline<F> line = NearestGridline(place, axisPixels, dotSize, ws);
    // Places are shares of the axis; multiplying by its pixels keeps the line equally wide on both
    // axes and at any plot size.
    const F strength = OPACITY * LineStrength((place - line.place) * ToFloat(axisPixels), HALF_WIDTH);
    return Select(line.hasRoom && line.place >= 0.0f && line.place <= 1.0f, strength, 0.0f);
}

// Here x and y count from the label's top left corner.
KORNAVALE_PIXEL bool IsOnStopLabel(const Gridline<float>& line, float x, float y, int dotSize) {
    // The cap keeps the number to two digits, which is all that the label has room for.
    const int size = Truncate(Min(Abs(line.stop), 99.0f));
    const char sign = size == 0 ? ' ' : line.stop < 0 ? '-' : '+';
    const char label[] = {sign, static_cast<char>(size < 10 ? ' ' : '0' + size / 10),
                          static_cast<char>('0' + size % 10)};
    // Floor has to come before Truncate, which alone would turn -0.5 into 0 and light a pixel
    // outside the label.
    const int coverage = TextCoverage(label, STOP_LABEL_CHARACTERS, Truncate(Floor(x)), Truncate(Floor(y)), dotSize);
    return line.hasRoom && coverage >= FULL_COVERAGE / 2;
}

// Each pixel asks only its nearest stop for a label, which works because hasRoom hides labels that
// would reach into a neighbour's stretch. The corner below and left of the plot stays plain.
KORNAVALE_PIXEL Rgb<float> PlotMarginPixel(int x, int y, const ExposurePlot& plot, const WorkingSpacePlan& ws) {
    const Rect area = plot.area;
    const int dot = plot.dotSize;
    const int labelWidth = TextWidth(STOP_LABEL_CHARACTERS, dot);
    const float width = ToFloat(area.Width()), height = ToFloat(area.Height());
    bool onLabel = false;
    if (y < area.bottom) {
        const bool atPivot = Abs(ToFloat(y) - (1 - plot.pivotHeight) * height) <= ToFloat(dot);
        // Labels take 17 of the left margin's 20 dots, so the pivot's mark fits in the last three
        // without touching them.
        if (x >= labelWidth && atPivot) return plot.pivotColour;
        const Gridline<float> line = NearestGridline(1 - ToFloat(y) / height, area.Height(), dot, ws);
        const float top = (1 - line.place) * height - ToFloat(GLYPH_ROWS * dot) / 2;
        onLabel = line.place >= 0 && line.place <= 1 && IsOnStopLabel(line, ToFloat(x), ToFloat(y) - top, dot);
    } else if (x >= area.left) {
        const Gridline<float> line = NearestGridline(ToFloat(x - area.left) / width, area.Width(), dot, ws);
        const float left = line.place * width - ToFloat(labelWidth) / 2;
        onLabel = IsOnStopLabel(line, ToFloat(x - area.left) - left, ToFloat(y - area.bottom - dot), dot);
    }
    return OverlayGrey(onLabel ? OVERLAY_LIGHT : OVERLAY_FLOOR, ws);
}

// Layers go on from the bottom up: gridlines, pivot, the diagonal of unchanged tone, the curve,
// then the margins. The margins must come last, because lanes left of the plot have a negative
// position across and have been painted like the rest.
template <class F>
KORNAVALE_PIXEL Rgb<F> ShowModePixel(Rgb<F> pixel, int x, int y, const ExposurePlot& plot, const BalanceParams& balance,
                                     const WorkingSpacePlan& ws) {
    constexpr float PIVOT_OPACITY = 0.8f, PIVOT_HALF_WIDTH = 2;
    constexpr float DIAGONAL_OPACITY = 0.7f, DIAGONAL_SHARE_OF_GRAY = 0.85f;
    const Rect area = plot.area;
    const float height = ToFloat(area.Height());
    const F across = ToFloat(Columns<F>(x - area.left)) / ToFloat(area.Width());
    const float up = 1 - ToFloat(y) / height;
    if (plot.hasLabels) {
        pixel = Mix(pixel, plot.gridLevel, GridlineStrength(across, area.Width(), plot.dotSize, ws));
        pixel = Mix(pixel, plot.gridLevel, GridlineStrength(up, area.Height(), plot.dotSize, ws));
        pixel = Mix(pixel, plot.pivotColour,
                    PIVOT_OPACITY * LineStrength((up - plot.pivotHeight) * height, PIVOT_HALF_WIDTH));
    }
    // Gain acts on light and contrast on code values, hence the trip through both. In DaVinci
    // Intermediate with one stop of exposure, mid grey stands 0.654 across; its light goes from
    // 0.18 to 0.36 and its code to 0.407, which is 0.79 up before contrast.
    const F exposed = EncodeLight(DecodeLight(across * ws.diffuseWhite, ws) * plot.exposureGain, ws);
    const F curve = Clamp01(ApplyContrast(exposed, balance, ws) / ws.diffuseWhite);
    // Given directly in code values, as shares of diffuse white, and not encoded from light.
    const Rgb<float> orange = Rgb<float>{1.1f, 0.52f, 0.06f} * ws.diffuseWhite;
    // The distance to a line is measured straight up, so a steep stretch looks thinner than a flat
    // one.
    pixel = Mix(pixel, DIAGONAL_SHARE_OF_GRAY * ws.midGray,
                DIAGONAL_OPACITY * LineStrength((up - across) * height, CURVE_HALF_WIDTH));
    pixel = Mix(pixel, orange, LineStrength((up - curve) * height, CURVE_HALF_WIDTH));

    // Beside the plot this covers the left margin, and below it the whole row. Without labels
    // area.left is 0 and the margin is empty.
    const Rect margin = {0, y, y < area.bottom ? area.left : area.right, y + 1};
    return PaintWithin(margin, pixel, x, y,
                       [&](const Rgb<float>&, int column) { return PlotMarginPixel(column, y, plot, ws); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
