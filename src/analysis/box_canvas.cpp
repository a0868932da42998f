/*
 * Draws the picture of a box into byte planes: the first holds a palette index for each pixel, and
 * the next three hold the colour of pixels marked PALETTE_DIRECT. Shapes are clipped in Put and
 * Fill. The order of drawing matters, because soft rims, halos and direct pixels are written only
 * where the canvas is still dim, while the other shapes overwrite what is there.
 */
#include "analysis/box_canvas.h"

#include <algorithm>
#include <new>

#include "platform/plane_memory.h"

namespace kornavale {
namespace {

// The longer axis sets the count, so that a line drawn in this many steps has no gaps.
int StepsBetween(BoxPoint from, BoxPoint to) { return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)); }

// The index for the rim of a dot that covers one or two thirds of a pixel; dim where there is none.
int EdgeIndex(int index, int thirds) {
    if (index >= PALETTE_FIRST_HUE && index < PALETTE_FIRST_PRIMARY) {
        const int step = index - PALETTE_FIRST_HUE;
        // The level times thirds / 3, rounded to nearest. Level 6 at two thirds gives 27 / 6 = 4;
        // level 1 at one third gives 5 / 6 = 0, which becomes dim.
        const int level = (2 * (step % PALETTE_HUE_LEVELS + 1) * thirds + 3) / 6;
        return level > 0 ? HueEntry(step / PALETTE_HUE_LEVELS, level) : PALETTE_DIM;
    }
    switch (index) {
        // Each edge pair starts with the entry for two thirds, followed by the one for one third.
        case PALETTE_TEXT: return PALETTE_TEXT_EDGE + 2 - thirds;
        case PALETTE_LABEL: return PALETTE_LABEL_EDGE + 2 - thirds;
        case PALETTE_RULE: return PALETTE_RULE_EDGE + 2 - thirds;
        case PALETTE_FAINT: return PALETTE_FAINT_EDGE + 2 - thirds;
        default: return PALETTE_DIM;
    }
}

// A box is drawn for every frame, so it takes the memory that is kept between them.
std::shared_ptr<std::uint8_t> ClearedBytes(std::size_t count) {
    // The memory comes in floats, so the count is rounded up: 5 bytes take 2 floats.
    const std::shared_ptr<float[]> memory = AllocatePlaneMemory(DivideRoundingUp(count, sizeof(float)));
    if (!memory) throw std::bad_alloc();
    auto* const bytes = reinterpret_cast<std::uint8_t*>(memory.get());
    std::fill_n(bytes, count, std::uint8_t{0});
    // Shares ownership with the float memory while pointing at its bytes, so the block lives as
    // long as the image does.
    return {memory, bytes};
}

}  // namespace

BoxPoint PartWay(BoxPoint from, BoxPoint to, int step, int steps) {
    // A line from a point to itself has zero steps, which must not become the divisor.
    steps = std::max(steps, 1);
    return {from.x + step * (to.x - from.x) / steps, from.y + step * (to.y - from.y) / steps};
}

BoxCanvas::BoxCanvas(FrameSize size, int frame)
    : size_(size),
      planeBytes_(static_cast<std::size_t>(size.width) * size.height),
      planes_(ClearedBytes(OverlayImageView::PLANES * planeBytes_)) {
    // The mark colour fills everything first, and the dim inside then leaves only a rim of it.
    Fill(WholeFrame(size), PALETTE_MARK);
    Fill(Grown(WholeFrame(size), -frame), PALETTE_DIM);
}

void BoxCanvas::Fill(Rect rect, int index) {
    rect = Intersection(rect, WholeFrame(size_));
    if (rect.IsEmpty()) return;
    for (int y = rect.top; y < rect.bottom; ++y)
        std::fill_n(&IndexAt({rect.left, y}), rect.Width(), static_cast<std::uint8_t>(index));
}

void BoxCanvas::DrawLine(BoxPoint from, BoxPoint to, int index, int width) {
    // An even width puts its extra pixel to the right and below: a width of 2 starts at the point
    // itself.
    const int steps = StepsBetween(from, to), before = (width - 1) / 2;
    for (int step = 0; step <= steps; ++step) {
        const auto [x, y] = PartWay(from, to, step, steps);
        Fill({x - before, y - before, x - before + width, y - before + width}, index);
    }
}

void BoxCanvas::DrawDottedLine(BoxPoint from, BoxPoint to, int pitch, int index) {
    const int steps = StepsBetween(from, to);
    // The pitch must be above zero or the loop would not end. The far end gets a dot only if the
    // pitch divides the steps.
    for (int step = 0; step <= steps; step += pitch) Put(PartWay(from, to, step, steps), index);
}

void BoxCanvas::DrawDisc(BoxPoint centre, int radius, int index) {
    for (int down = -radius; down <= radius; ++down) {
        for (int across = -radius; across <= radius; ++across) {
            if (Square(across) + Square(down) <= Square(radius)) Put({centre.x + across, centre.y + down}, index);
        }
    }
}

void BoxCanvas::DrawDot(BoxPoint corner, int cell, int index) {
    for (int down = 0; down < cell; ++down) {
        for (int across = 0; across < cell; ++across) {
            const BoxPoint point = {corner.x + across, corner.y + down};
            const int thirds = CoverageThirds(DotCoverage(across, down, cell));
            if (thirds == 3) Put(point, index);
            // Neither 0 nor 3 passes the remainder test, and a partly covered pixel never replaces
            // something already drawn.
            if (thirds % 3 != 0 && Has(point, PALETTE_DIM)) Put(point, EdgeIndex(index, thirds));
        }
    }
}

void BoxCanvas::DrawText(BoxPoint corner, const TextLine& text, int scale, int index) {
    for (int column = 0; column < GLYPH_ADVANCE * text.length; ++column) {
        for (int row = 0; row < GLYPH_ROWS; ++row) {
            if (!DotFont(text.characters[column / GLYPH_ADVANCE], column % GLYPH_ADVANCE, row)) continue;
            DrawDot({corner.x + column * scale, corner.y + row * scale}, scale, index);
        }
    }
}

void BoxCanvas::Outline(Rect area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Halo pixels are not text, so the rim stays one pixel wide although it is written
            // during the scan.
            if (!Has({x, y}, PALETTE_TEXT)) continue;
            for (const BoxPoint beside : {BoxPoint{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (Has(beside, PALETTE_DIM)) Put(beside, PALETTE_HALO);
            }
        }
    }
}

void BoxCanvas::PutDirectPixel(BoxPoint point, const Rgb<float>& light) {
    if (!Has(point, PALETTE_DIM)) return;
    std::uint8_t* const pixel = &IndexAt(point);
    // Adding a half makes the later truncation round: 0.5 gives 128, and 1 gives 255.5 and so 255.
    const Rgb<float> bytes = Clamp01(light) * 255.0f + 0.5f;
    *pixel = PALETTE_DIRECT;
    for (int channel = 0; channel < 3; ++channel)
        pixel[(channel + 1) * planeBytes_] = static_cast<std::uint8_t>(bytes[channel]);
}

}  // namespace kornavale
