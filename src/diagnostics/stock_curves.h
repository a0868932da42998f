// Stock Curves: the stock's figures, over a plot of the negative's density against exposure.
#pragma once

#include "colour/negative.h"
#include "colour/stock.h"
#include "diagnostics/panel.h"
#include "diagnostics/plot_lines.h"

namespace kornavale {

inline constexpr int STOCK_PANEL_ROWS = 8;
// Centred on mid-grey, so the plot runs from -8 to +8 stops.
inline constexpr float STOCK_PLOT_STOPS = 16;
inline constexpr float STOCK_PLOT_DENSITY = 2.4f;
inline constexpr int STOCK_PLOT_DIVISIONS = 4;

// Positions are in frame pixels, with top as the upper edge of the square. The side is a divisor
// when painting and must not be zero.
struct StockPlot {
    Rect area;  // of the square and its labels
    float left = 0;
    float top = 0;
    float side = 1;
    bool hasRuler = false;
    std::array<PlacedText, 2 * (STOCK_PLOT_DIVISIONS + 1)> labels = {};
};

Panel PlanStockPanel(const StockParams& stock, bool printIsLive, FrameSize frame, const WorkingSpacePlan& ws);
// In the rows that the panel leaves blank.
StockPlot PlanStockPlot(const Panel& panel);

KORNAVALE_PIXEL_BEGIN

struct GreyInk {
    float light, opacity;
};

// Strength 0 leaves the ground as it is; strength 1 moves it towards the ink by the ink's opacity.
KORNAVALE_PIXEL float Inked(float ground, GreyInk ink, float strength) {
    return Mix(ground, ink.light, ink.opacity * strength);
}

// As light, at a place in the unit square.
KORNAVALE_PIXEL Rgb<float> StockPlotColour(float across, float up, const StockPlot& plot,
                                           const Rgb<NegativeCurve>& curves) {
    constexpr GreyInk GRID = {0.04f, 0.22f}, MID_GRAY_LINE = {0.0608f, 0.35f}, NEUTRAL_CURVE = {0.2176f, 0.55f};
    // Line widths are set in pixels, while distances here are shares of the square.
    const float halfWidth = CURVE_HALF_WIDTH / plot.side;
    // The middle is 0 stops, and 0.75 across is +4.
    const float stops = (across - 0.5f) * STOCK_PLOT_STOPS;
    const auto strengthOf = [&](const NegativeCurve& curve) {
        // The distance is taken straight up or down, not at right angles to the curve.
        return LineStrength(up - NegativeCurveChannel(stops, curve) / STOCK_PLOT_DENSITY, halfWidth);
    };
    // Drawn from back to front: grid, mid-grey line, neutral curve, then the coloured curves.
    float ground = OVERLAY_FLOOR;
    for (int i = 0; plot.hasRuler && i <= STOCK_PLOT_DIVISIONS; ++i) {
        const float line = ToFloat(i) / STOCK_PLOT_DIVISIONS;
        ground = Inked(ground, GRID, LineStrength(Min(Abs(across - line), Abs(up - line)), halfWidth));
    }
    ground = Inked(ground, MID_GRAY_LINE, LineStrength(across - 0.5f, halfWidth));
    ground = Inked(ground, NEUTRAL_CURVE, strengthOf(NEUTRAL_NEGATIVE_CURVE));
    const Rgb<float> strengths = PerChannel(strengthOf, curves);
    // Each channel's curve adds light in its own colour. The ground fades by the strongest of
    // them, so where all three coincide at full strength the result is plain OVERLAY_LIGHT.
    return strengths * OVERLAY_LIGHT + ground * (1 - LargestChannel(strengths));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintStockCurves(const Rgb<F>& pixel, int x, int y, const StockPlot& plot,
                                        const Rgb<NegativeCurve>& curves, const WorkingSpacePlan& ws) {
    return PaintWithin(plot.area, pixel, x, y, [&](const Rgb<float>& picture, int column) {
        const float across = (ToFloat(column) - plot.left) / plot.side;
        const float down = (ToFloat(y) - plot.top) / plot.side;
        if (across >= 0 && across < 1 && down >= 0 && down < 1) {
            // Rows count downwards but density grows upwards, hence 1 - down.
            return OverlayCode(StockPlotColour(across, 1 - down, plot, curves), ws);
        }
        for (const PlacedText& label : plot.labels) {
            // A pixel at least half covered gets the full label colour, so label edges are not
            // blended.
            if (TextCoverage(label, column, y) >= FULL_COVERAGE / 2) return OverlayGrey(OVERLAY_LIGHT, ws);
        }
        // Between the labels the panel's own ground stays visible.
        return picture;
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
