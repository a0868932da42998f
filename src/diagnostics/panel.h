// Rows of text at the frame's edge: readouts, legends and keys. They are laid out once a frame, in code values.
#pragma once

#include <initializer_list>

#include "diagnostics/dot_font.h"
#include "diagnostics/paint_within.h"
#include "diagnostics/palette.h"

namespace kornavale {

inline constexpr int MOST_PANEL_ROWS = 13;
// In dots, from a row's left edge to its text.
inline constexpr int PANEL_INDENT = 4;

struct PanelRow {
    TextLine text;
    int bandCharacters = 0;  // how many the dark band behind the text has room for; 0 for no band
    Rgb<float> swatch = {};
};

// Worked out beforehand, since a fused or approximate operation in pixel code would move a row by a pixel.
struct RowStart {
    int y = 0;
    float down = 0;  // from the panel's top
};

struct Panel {
    Rect area;  // empty when the panel does not fit
    float top = 0;
    float rowHeight = 1;
    std::array<RowStart, MOST_PANEL_ROWS + 1> rowStarts = {};
    int height = 0;
    int dotSize = 1;
    int border = 0;
    int rule = 0;

    bool opaque = false;  // otherwise the picture shows in place of the swatches
    Rgb<float> borderColour = {};
    float ruleLevel = 0;
    float haloLevel = 0;
    std::array<float, FULL_COVERAGE + 1> dotLevels = {};  // by coverage; the first is the band's

    int rowCount = 0;
    std::array<PanelRow, MOST_PANEL_ROWS> rows = {};
    // A bar that covers the start of the first row's swatch.
    float barLength = 0;
    Rgb<float> barColour = {};

    constexpr void Add(const PanelRow& row) { rows[rowCount++] = row; }
};

// The frame's height holds this many rows of readouts.
inline constexpr int READOUT_ROWS = 11;
// The width of most readouts.
inline constexpr int READOUT_CHARACTERS = 14;

constexpr int PanelDotSize(FrameSize frame) { return std::max(2, ScaledLength(6, frame)); }

// Each is wide enough for so many characters, and has no rows yet.
Panel ReadoutPanel(FrameSize frame, int characters, int firstRow, int rowCount, const WorkingSpacePlan& ws);
Panel LegendPanel(FrameSize frame, int characters, int rowCount, const WorkingSpacePlan& ws);
Panel KeyStrip(FrameSize frame, int characters, int rowCount, const WorkingSpacePlan& ws);

// A readout of these lines, with all bands as wide as the panel.
Panel ReadoutOf(std::initializer_list<TextLine> lines, FrameSize frame, int characters, int firstRow,
                const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

// (x, y) counts from the top left of the row's text. The band leaves a dot of margin.
KORNAVALE_PIXEL bool TextBand(int characters, int x, int y, int dotSize) {
    return x >= -dotSize && x < GLYPH_ADVANCE * characters * dotSize && y >= -dotSize && y < (GLYPH_ROWS + 1) * dotSize;
}

KORNAVALE_PIXEL bool IsBesideDot(const TextLine& text, int x, int y, int dotSize) {
    return TextCoverage(text, x - 1, y, dotSize) > 0 || TextCoverage(text, x + 1, y, dotSize) > 0 ||
           TextCoverage(text, x, y - 1, dotSize) > 0 || TextCoverage(text, x, y + 1, dotSize) > 0;
}

KORNAVALE_PIXEL Rgb<float> PanelPixel(const Rgb<float>& picture, int x, int y, const Panel& panel) {
    const int across = x - panel.area.left;
    const float down = ToFloat(y) - panel.top;
    if (across < panel.border || x >= panel.area.right - panel.border || Truncate(down) < panel.border ||
        Truncate(down) >= panel.height - panel.border) {
        return panel.borderColour;
    }
    int index = 0;
    while (index < panel.rowCount && y >= panel.rowStarts[index + 1].y) ++index;
    if (index >= panel.rowCount) return picture;
    const float downRow = down - panel.rowStarts[index].down;
    if (index > 0 && downRow < ToFloat(panel.rule)) return Grey(panel.ruleLevel);

    const PanelRow& row = panel.rows[index];
    const int textX = across - PANEL_INDENT * panel.dotSize;
    const int textY = Truncate(downRow) - (Truncate(panel.rowHeight) - GLYPH_ROWS * panel.dotSize) / 2;
    if (TextBand(Max(row.bandCharacters, row.text.length), textX, textY, panel.dotSize)) {
        const int coverage = TextCoverage(row.text, textX, textY, panel.dotSize);
        if (coverage == 0 && IsBesideDot(row.text, textX, textY, panel.dotSize)) return Grey(panel.haloLevel);
        if (coverage > 0 || row.bandCharacters > 0) return Grey(panel.dotLevels[coverage]);
    }
    if (!panel.opaque) return picture;
    return index == 0 && ToFloat(across) < panel.barLength ? panel.barColour : row.swatch;
}

template <class F>
KORNAVALE_PIXEL Rgb<F> PaintPanel(const Rgb<F>& pixel, int x, int y, const Panel& panel) {
    return PaintWithin(panel.area, pixel, x, y,
                       [&](const Rgb<float>& picture, int column) { return PanelPixel(picture, column, y, panel); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
