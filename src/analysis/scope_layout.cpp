/*
 * Divides a scope's box from the outside in: first the status strip, then the counter row or the
 * axis numbers, and the plot keeps the rest. Each part is taken through Reserve, which leaves the
 * plot as it was when too little would remain, so the earlier parts have the first claim on the
 * space. A vectorscope must also have room for a readable disc, or there is no layout at all.
 */
#include "analysis/scope_layout.h"

#include "diagnostics/dot_font.h"
#include "diagnostics/readouts.h"

namespace kornavale {
namespace {

// All in dots.
constexpr int TWO_TEXT_ROWS = 17, LABEL_COLUMN = 32, RING_LABEL_ROOM = 27;
constexpr int WIDTH_FOR_AXIS_LABELS = 64, WIDTH_FOR_RING_LABELS = 76, WIDTH_FOR_ONE_LINE = 84;
constexpr int WIDTH_FOR_ALL_COUNTERS = 150, WIDTH_FOR_CORRECTION = 156;

bool IsLargeEnough(Rect plot) { return plot.Width() >= SMALLEST_PLOT && plot.Height() >= SMALLEST_PLOT; }

// Takes so many dots off the plot's sides, if enough of it is left.
bool Reserve(ScopeLayout& layout, int left, int top, int bottom) {
    const Rect& plot = layout.plot;
    const Rect rest = {plot.left + left * layout.scale, plot.top + top * layout.scale, plot.right,
                       plot.bottom - bottom * layout.scale};
    if (IsLargeEnough(rest)) layout.plot = rest;
    return IsLargeEnough(rest);
}

// With a pixel between each tick and the next.
constexpr int SHORTEST_TICKED_AXIS = 2 * TICKS + 1;

// An axis keeps its numbers only where its ticks stand apart; a row of numbers takes height from the upright axis.
void LayOutAxisLabels(ScopeLayout& layout) {
    // Numbers must leave room for a plot of the smallest size beside them.
    if (layout.box.Width() < WIDTH_FOR_AXIS_LABELS * layout.scale + SMALLEST_PLOT) return;
    bool column = layout.kind != BoxKind::Histogram;
    bool row = layout.kind == BoxKind::Histogram || layout.kind == BoxKind::ToneCurves;
    const Rect plot = layout.plot;
    const int rowHeight = LABEL_ROW * layout.scale, columnWidth = LABEL_COLUMN * layout.scale;
    // The upright axis is judged first, less the height of a row if one is wanted; the level axis
    // then gives up width only if the column has stayed. At scale 1, tone curves in a plot 100
    // wide and 50 high lose the column, as 50 - 15 is under 41, but keep the row.
    column = column && plot.Height() - (row ? rowHeight : 0) >= SHORTEST_TICKED_AXIS;
    row = row && plot.Width() - (column ? columnWidth : 0) >= SHORTEST_TICKED_AXIS;
    // Both are reserved together or not at all, so the flags below always match the plot.
    if (!Reserve(layout, column ? LABEL_COLUMN : 0, 0, row ? LABEL_ROW : 0)) return;
    layout.hasLabelColumn = column;
    layout.hasLabelRow = row;
}

bool LayOutDisc(ScopeLayout& layout) {
    layout.hasCounterRow = Reserve(layout, 0, 0, TEXT_ROW);
    // Set after the counter row is reserved, so that the disc is centred in the height that
    // remains.
    layout.centreX = layout.box.Width() / 2;
    layout.centreY = layout.plot.top + layout.plot.Height() / 2;
    // The labels' room is shared between top and bottom: a plot 200 high at scale 1 with a pad of
    // 2 gives 100 - 14 - 2 = 84. The floor of 2 keeps a very low plot from giving a radius of zero
    // or less.
    layout.radius = std::max(2, layout.plot.Height() / 2 - (RING_LABEL_ROOM * layout.scale + 1) / 2 - layout.pad);
    return DiscHoldsItsTargets(layout.radius, layout.scale);
}

}  // namespace

FrameSize ScopeLayout::TraceSize() const {
    switch (kind) {
        // Three panes side by side; up to two columns at the right stay without a trace.
        case BoxKind::Parade: return {plot.Width() / 3, plot.Height()};
        case BoxKind::Waveform: return {plot.Width(), plot.Height()};
        case BoxKind::Vectorscope: return {2 * radius, 2 * radius};
        default: return {};
    }
}

std::optional<ScopeLayout> LayOutScope(BoxKind kind, FrameSize frame, BoxPosition position,
                                       std::span<const Rect> platesAtTop) {
    const std::optional<Rect> box = ScopeBoxLayout(frame, position, platesAtTop);
    if (!box) return std::nullopt;
    const int scale = BoxDotSize(frame), pad = std::max(1, ScaledLength(3, frame) / 2), width = box->Width();
    ScopeLayout layout = {kind, *box, scale, pad, DotWidth(scale), {pad, pad, width - pad, box->Height() - pad}};

    layout.hasRingLabels = kind == BoxKind::Vectorscope && width >= WIDTH_FOR_RING_LABELS * scale + SMALLEST_PLOT;
    layout.hasAllCounters = layout.hasRingLabels && width >= WIDTH_FOR_ALL_COUNTERS * scale;
    layout.hasCorrection = layout.hasRingLabels && width >= WIDTH_FOR_CORRECTION * scale;
    // With the correction the status is twice as long: at scale 2 it needs 336 pixels for one
    // line, otherwise 168.
    layout.statusOnOneLine = width >= (layout.hasCorrection ? 2 : 1) * WIDTH_FOR_ONE_LINE * scale;
    layout.hasStatusStrip = Reserve(layout, 0, layout.statusOnOneLine ? TEXT_ROW : TWO_TEXT_ROWS, 0);
    if (kind != BoxKind::Vectorscope) {
        LayOutAxisLabels(layout);
    } else if (!LayOutDisc(layout)) {
        return std::nullopt;
    }
    return layout;
}

std::optional<ScopeLayout> LayOutScopeBeside(BoxKind kind, const ShowParams& show, FrameSize frame,
                                             BoxPosition position) {
    return LayOutScope(kind, frame, position, PlatesAtTop(show, frame));
}

std::optional<ScopeLayout> LayOutShownScope(const ShowParams& show, FrameSize frame) {
    const std::optional<BoxPosition> position = ResolveScopePosition(show);
    if (!position || show.scope == ScopeMode::Off) return std::nullopt;
    // Needs ScopeMode to number the scopes from 1 in the order of BoxKind.
    return LayOutScopeBeside(static_cast<BoxKind>(static_cast<int>(show.scope) - 1), show, frame, *position);
}

}  // namespace kornavale
