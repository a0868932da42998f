// The 5 x 7 font of round dots in which everything is written. Text is never rasterised: each pixel asks for itself.
#pragma once

#include "base/lanes.h"
#include "diagnostics/glyphs.h"
#include "diagnostics/text_line.h"

namespace kornavale {

// In dots, from one character to the next.
inline constexpr int GLYPH_ADVANCE = GLYPH_COLUMNS + 1;
inline constexpr int FULL_COVERAGE = 16;

constexpr int TextWidth(int characters, int dotSize) { return (GLYPH_ADVANCE * characters - 1) * dotSize; }

// The pixels across the middle row of a dot, for strokes that match the text.
constexpr int DotWidth(int cell) {
    int width = 0;
    for (int i = 0; i < cell; ++i) {
        const int across = 2 * i + 1 - cell;  // in half pixels
        width += 16 * (across * across + (cell + 1) % 2) <= 9 * cell * cell;
    }
    return std::max(width, 1);
}

// A line of text at its place in the frame.
struct PlacedText {
    TextLine text;
    int left = 0;
    int top = 0;
    int dotSize = 1;
};

KORNAVALE_PIXEL_BEGIN

KORNAVALE_PIXEL bool DotFont(int character, int column, int row) {
    if (character < FIRST_GLYPH || character > LAST_GLYPH) return false;
    if (column < 0 || column >= GLYPH_COLUMNS || row < 0 || row >= GLYPH_ROWS) return false;
    return (GLYPHS_BY_CODE[character - FIRST_GLYPH][row] >> (GLYPH_COLUMNS - 1 - column) & 1) != 0;
}

// Of 4 x 4 points in a pixel, those inside a dot three quarters as wide as its cell. Distances are in eighths.
KORNAVALE_PIXEL int SamplesInDot(int x, int y, int cell) {
    int count = 0;
    for (int down = 1; down < 8; down += 2) {
        for (int across = 1; across < 8; across += 2) {
            count += Square(8 * x + across - 4 * cell) + Square(8 * y + down - 4 * cell) <= Square(3 * cell);
        }
    }
    return count;
}

// Relative to the centre pixel, so that the smallest dots are still fully lit.
KORNAVALE_PIXEL int DotCoverage(int x, int y, int cell) {
    const int centre = SamplesInDot(cell / 2, cell / 2, cell);
    return Min((SamplesInDot(x, y, cell) * FULL_COVERAGE + centre / 2) / centre, FULL_COVERAGE);
}

// (x, y) counts from the top left of the first character.
KORNAVALE_PIXEL int TextCoverage(const char* characters, int length, int x, int y, int dotSize) {
    if (x < 0 || y < 0 || y >= GLYPH_ROWS * dotSize || x >= TextWidth(length, dotSize)) return 0;
    const int column = x / dotSize;
    if (!DotFont(characters[column / GLYPH_ADVANCE], column % GLYPH_ADVANCE, y / dotSize)) return 0;
    return DotCoverage(x % dotSize, y % dotSize, dotSize);
}

KORNAVALE_PIXEL int TextCoverage(const TextLine& line, int x, int y, int dotSize) {
    return TextCoverage(line.characters.data(), line.length, x, y, dotSize);
}

KORNAVALE_PIXEL int TextCoverage(const PlacedText& placed, int x, int y) {
    return TextCoverage(placed.text, x - placed.left, y - placed.top, placed.dotSize);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
