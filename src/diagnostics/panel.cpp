/*
 * Lays out text panels once a frame: where a panel stands, where its rows start, and the code
 * values of its rules, halos and dots. PlacedPanel does the geometry for readouts, legends and key
 * strips alike. Bordered then gives the first two a border and colours, while KeyStrip sets its
 * own levels and stays without a border. A panel that does not fit comes back with an empty area
 * but its other fields filled in, so rows can still be added to it.
 */
#include "diagnostics/panel.h"

namespace kornavale {
namespace {

int PanelWidth(FrameSize frame, int characters) {
    constexpr int SPARE_PIXELS = 8;
    return (GLYPH_ADVANCE * characters + PANEL_INDENT) * PanelDotSize(frame) + SPARE_PIXELS;
}

int BorderWidth(FrameSize frame) { return std::max(3, ScaledLength(4, frame)); }

float HeightWithinMargins(FrameSize frame) { return ToFloat(std::max(10, frame.height - 2 * OverlayMargin(frame))); }

// Leaves the area empty when the rows are too low for their text.
Panel PlacedPanel(FrameSize frame, int left, int width, float top, float rowHeight, float height) {
    Panel panel;
    panel.top = top;
    panel.rowHeight = rowHeight;
    for (int row = 1; row <= MOST_PANEL_ROWS; ++row) {
        RowStart& start = panel.rowStarts[row];
        start.down = ToFloat(row) * rowHeight;
        // Starts a little early and tries pixels against the division itself, so that rounding
        // cannot put the start a pixel off. With top 7 and rows 96.9 high, the search for row 1
        // runs from 102 to 104, the first y where (y - 7) / 96.9 reaches 1.
        start.y = Truncate(top + start.down) - 1;
        while (Truncate((ToFloat(start.y) - top) / rowHeight) < row) ++start.y;
    }
    panel.height = Truncate(height);
    panel.dotSize = PanelDotSize(frame);
    if (rowHeight >= ToFloat(2 * BorderWidth(frame) + GLYPH_ROWS * panel.dotSize + 1)) {
        panel.area = {left, Truncate(std::ceil(top)), left + width, Truncate(std::ceil(top + height))};
    }
    return panel;
}

void SetLevels(Panel& panel, float rule, float halo, float unlit, float lit, const WorkingSpacePlan& ws) {
    panel.ruleLevel = OverlayCode(rule, ws);
    panel.haloLevel = OverlayCode(halo, ws);
    for (int coverage = 0; coverage <= FULL_COVERAGE; ++coverage) {
        // Mixed as light and encoded afterwards, so a half-covered dot has half the light and not
        // half the code value.
        panel.dotLevels[coverage] = OverlayCode(Mix(unlit, lit, ToFloat(coverage) / FULL_COVERAGE), ws);
    }
}

Panel Bordered(Panel panel, FrameSize frame, const WorkingSpacePlan& ws) {
    if (panel.area.Width() > frame.width - 2 * OverlayMargin(frame)) panel.area = {};
    panel.border = BorderWidth(frame);
    panel.rule = std::max(1, ScaledLength(2, frame));
    panel.borderColour = OverlayGrey(OVERLAY_LIGHT, ws);
    SetLevels(panel, OVERLAY_RULE, OVERLAY_HALO, OVERLAY_FLOOR, OVERLAY_LIGHT, ws);
    return panel;
}

// Opaque, and down the whole left edge.
Panel SidePanel(FrameSize frame, int characters, int rowCount) {
    const int margin = OverlayMargin(frame);
    const float height = HeightWithinMargins(frame);
    Panel panel =
        PlacedPanel(frame, margin, PanelWidth(frame, characters), ToFloat(margin), height / ToFloat(rowCount), height);
    panel.opaque = true;
    return panel;
}

}  // namespace

Panel ReadoutPanel(FrameSize frame, int characters, int firstRow, int rowCount, const WorkingSpacePlan& ws) {
    const int margin = OverlayMargin(frame);
    const int width = PanelWidth(frame, characters);
    // Divided by READOUT_ROWS and not by rowCount, so that readouts planned apart share one grid
    // and can be stacked by firstRow. At 1920x1080 the margin is 7 and a row 1066 / 11 = 96.9
    // high; row 2 starts at 200.8, and its area at pixel 201.
    const float rowHeight = HeightWithinMargins(frame) / READOUT_ROWS;
    const float top = ToFloat(margin) + ToFloat(firstRow) * rowHeight;
    return Bordered(
        PlacedPanel(frame, frame.width - margin - width, width, top, rowHeight, ToFloat(rowCount) * rowHeight), frame,
        ws);
}

Panel LegendPanel(FrameSize frame, int characters, int rowCount, const WorkingSpacePlan& ws) {
    return Bordered(SidePanel(frame, characters, rowCount), frame, ws);
}

Panel KeyStrip(FrameSize frame, int characters, int rowCount, const WorkingSpacePlan& ws) {
    constexpr float RULE = 0.06f, OUTLINE = 0.001f, LIT = 0.9f;
    Panel panel = SidePanel(frame, characters, rowCount);
    panel.rule = std::max(1, ScaledLength(3, frame) / 2);
    // Halo and band get the same level, so the outline of the dots merges with the band.
    SetLevels(panel, RULE, OUTLINE, OUTLINE, LIT, ws);
    return panel;
}

Panel ReadoutOf(std::initializer_list<TextLine> lines, FrameSize frame, int characters, int firstRow,
                const WorkingSpacePlan& ws) {
    // The row count comes from the lines, which may number at most MOST_PANEL_ROWS, the size of
    // the array that Add fills.
    Panel panel = ReadoutPanel(frame, characters, firstRow, static_cast<int>(lines.size()), ws);
    for (const TextLine& line : lines) panel.Add({line, characters});
    return panel;
}

}  // namespace kornavale
