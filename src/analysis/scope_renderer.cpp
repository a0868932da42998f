/*
 * Paints a scope's box from what has been counted, layer upon layer. The graticule goes down
 * first, then the trace, histogram, curves or disc, and the texts last, so that they stay
 * readable. Graticule and tone curves place values with the same RowOfValue, so a curve meets the
 * line of its value.
 */
#include "analysis/scope_renderer.h"

#include <algorithm>

namespace kornavale {
namespace {

// The first argument is a set of channel bits, as in DrawHistogram's 1 << pane, so 7 is all three
// together.
constexpr int SEPARATOR_INDEX = PrimaryEntry(7, 1);
constexpr int TICKS_IN_A_QUARTER = TICKS / 4;
// In dots.
constexpr int MEDIUM_TICK = 4, SHORT_TICK = 2;

// Lines across the plot at a value on its upright axis, or on its level one.
struct Graticule {
    // Only references are held, so a Graticule must not outlive the canvas and the layout it was
    // made from.
    BoxCanvas& canvas;
    const ScopeLayout& layout;

    int RowAt(int tick) const {
        return layout.plot.top + Truncate(RowOfValue(ToFloat(tick) / TICKS, layout.plot.Height()));
    }
    int ColumnAt(int tick) const {
        // Rounds to the nearest column in whole numbers: in a plot 64 wide, tick 5 is at 15.75 and
        // gives 650 / 40 = 16. Tick 20 lands on the last column, not beyond it.
        return layout.plot.left + (2 * tick * (layout.plot.Width() - 1) + TICKS) / (2 * TICKS);
    }

    void DrawRow(int y, int pitch, int index) const {
        canvas.DrawDottedLine({layout.plot.left, y}, {layout.plot.right - 1, y}, pitch, index);
    }
    void DrawColumn(int x, int pitch, int index) const {
        canvas.DrawDottedLine({x, layout.plot.top}, {x, layout.plot.bottom - 1}, pitch, index);
    }

    void DrawTicks() const {
        const Rect plot = layout.plot;
        for (int tick = 0; tick <= TICKS; ++tick) {
            // Ticks 0, 5, 10, 15 and 20 are long, other even ones medium and the rest short. They
            // lie outside the plot, in the room that the layout reserved for numbers.
            const int length = layout.scale * (tick % TICKS_IN_A_QUARTER == 0 ? LONG_TICK
                                               : tick % 2 == 0                ? MEDIUM_TICK
                                                                              : SHORT_TICK);
            if (layout.hasLabelColumn)
                canvas.Fill({plot.left - length, RowAt(tick), plot.left, RowAt(tick) + 1}, PALETTE_FAINT);
            if (layout.hasLabelRow)
                canvas.Fill({ColumnAt(tick), plot.bottom, ColumnAt(tick) + 1, plot.bottom + length}, PALETTE_FAINT);
        }
    }

    void DrawLines() const {
        const bool curves = layout.kind == BoxKind::ToneCurves;
        for (int tick = 0; tick <= TICKS; ++tick) {
            const bool quarter = tick % TICKS_IN_A_QUARTER == 0;
            // Tone curves have lines at ticks 5, 10 and 15 only. The other kinds have them at
            // quarters and even ticks, so 4, 5 and 6 are drawn but 7 is not.
            if (curves ? !quarter || tick % TICKS == 0 : !quarter && tick % 2 != 0) continue;
            const int pitch = quarter ? 2 : 4;
            if (layout.kind != BoxKind::Histogram) DrawRow(RowAt(tick), pitch, PALETTE_FAINT);
            if (layout.kind == BoxKind::Histogram || curves) DrawColumn(ColumnAt(tick), pitch, PALETTE_FAINT);
        }
        for (int pane = 1; pane < 3; ++pane) {
            // The same whole division as in TraceSize, so that the separators stand where the
            // panes meet.
            if (layout.kind == BoxKind::Parade)
                DrawColumn(layout.plot.left + pane * (layout.plot.Width() / 3), 2, SEPARATOR_INDEX);
            if (layout.kind == BoxKind::Histogram)
                DrawRow(layout.plot.top + pane * layout.plot.Height() / 3, 1, SEPARATOR_INDEX);
        }
    }
};

// Each column reads its level, and each level raises its column, so that a narrow plot still keeps every peak.
std::vector<int> ColumnCounts(const std::array<int, SCOPE_LEVELS>& levels, int columns) {
    constexpr int TOP_LEVEL = SCOPE_LEVELS - 1;
    // Needs at least two columns, as both passes divide by columns - 1.
    std::vector<int> counts(columns);
    for (int column = 0; column < columns; ++column)
        counts[column] = levels[(TOP_LEVEL * column + (columns - 1) / 2) / (columns - 1)];
    // With 256 levels in 100 columns, the first pass gives column 3 level 8 alone; this one makes
    // it the largest of levels 8 to 10. In a plot wider than the levels, the first pass is what
    // fills the columns that no level maps to.
    for (int level = 0; level <= TOP_LEVEL; ++level) {
        int& count = counts[level * (columns - 1) / TOP_LEVEL];
        count = std::max(count, levels[level]);
    }
    return counts;
}

void DrawHistogram(BoxCanvas& canvas, const ScopeState& state) {
    const Rect plot = state.layout.plot;
    const auto& levels = state.counts.levels;
    // One scale for all three panes, so that their heights can be compared.
    const int largest = std::max({std::ranges::max(levels.r), std::ranges::max(levels.g), std::ranges::max(levels.b)});
    for (int pane = 0; pane < 3; ++pane) {
        const int bottom = plot.top + (pane + 1) * plot.Height() / 3;
        // Keeps the highest bar off the top edge or the separator. In a plot 90 high, pane 1 ends
        // at 60 and its bars reach 60 - 30 - 2 = 28 pixels, up to row 32, with the separator at
        // row 30.
        const int tallest = bottom - (plot.top + pane * plot.Height() / 3) - (pane == 0 ? 1 : 2);
        int x = plot.left;
        for (const int count : ColumnCounts(levels[pane], plot.Width())) {
            const int top = bottom - LogSteps(count, largest, tallest);
            canvas.Fill({x, top, x + 1, bottom}, PrimaryEntry(1 << pane, 1));
            // A bright cap over the dim bar. It is cut at the pane's bottom, so a low bar does not
            // spill into the next pane, and a count of zero leaves both rectangles empty.
            canvas.Fill({x, top, x + 1, std::min(top + state.layout.stroke, bottom)},
                        PrimaryEntry(1 << pane, PALETTE_PRIMARY_LEVELS));
            ++x;
        }
    }
}

// What the chain makes of a grey ramp: red, green, blue and luma.
void DrawToneCurves(BoxCanvas& canvas, const ScopeLayout& layout, const PixelSettings& settings) {
    constexpr int STEPS = 63;
    std::array<Rgb<float>, STEPS + 1> ramp;
    for (int i = 0; i <= STEPS; ++i) ramp[i] = Grey(ToFloat(i) / STEPS);
    SampleRow output(ramp);
    // The row is its own source, so one buffer is enough.
    output.Take(RowStep::Output, output, settings);

    const Rect plot = layout.plot;
    for (int curve = 0; curve <= 3; ++curve) {
        const auto pointAt = [&](int i) {
            const float value = curve < 3 ? output[i][curve] : Dot(SIGNAL_LUMA_WEIGHTS, output[i]);
            return BoxPoint{plot.left + i * (plot.Width() - 1) / STEPS,
                            plot.top + Truncate(RowOfValue(value, plot.Height()))};
        };
        // Counts on the pale entries of the three channels being consecutive. Luma comes last and
        // so lies over them.
        const int index = curve < 3 ? PALETTE_PALE_RED + curve : int{PALETTE_MARK};
        for (int i = 0; i < STEPS; ++i) canvas.DrawLine(pointAt(i), pointAt(i + 1), index, layout.stroke);
    }
}

}  // namespace

int LogSteps(int count, int largest, int steps) {
    // Adding 1 gives even a single count some height: for a largest of 99 over 10 steps, a count
    // of 1 gives 2 and a count of 9 gives 5. A zero count returns before the division, which would
    // be by zero if the largest were zero too.
    return count > 0 ? Truncate(Ln(ToFloat(count) + 1) / Ln(ToFloat(largest) + 1) * ToFloat(steps) + 0.5f) : 0;
}

std::shared_ptr<const std::uint8_t> ScopeRenderer(ScopeState& state, const PixelSettings& settings) {
    const ScopeLayout& layout = state.layout;
    BoxCanvas canvas({layout.box.Width(), layout.box.Height()}, layout.pad);
    // Made before any drawing, because the vectorscope's labels have to avoid them.
    const std::vector<ScopeText> texts = ScopeTexts(state);
    if (layout.kind != BoxKind::Vectorscope) {
        Graticule{canvas, layout}.DrawLines();
        Graticule{canvas, layout}.DrawTicks();
    }
    switch (layout.kind) {
        case BoxKind::Parade:
        case BoxKind::Waveform: TraceShading(canvas, state); break;
        case BoxKind::Vectorscope: DrawVectorscope(canvas, state, texts); break;
        case BoxKind::Histogram: DrawHistogram(canvas, state); break;
        case BoxKind::ToneCurves: DrawToneCurves(canvas, layout, settings); break;
    }
    for (const ScopeText& text : texts) {
        if (text.overPlot) canvas.Fill(Grown(text.place, layout.scale), PALETTE_DIM);
        canvas.DrawText({text.place.left, text.place.top}, text.text, layout.scale,
                        text.bright ? PALETTE_TEXT : PALETTE_LABEL);
    }
    // A second pass, so that the dim plate of a later text cannot cover an earlier outline.
    for (const ScopeText& text : texts) canvas.Outline(text.place);
    return canvas.Image();
}

}  // namespace kornavale
