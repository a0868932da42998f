/*
 * Plans where text plates stand in the frame, so that painting a pixel needs no layout. The badge
 * and the hint both go through Banner, which centres them and counts in dots of BannerDotSize,
 * while the picker's label takes its size and place from the ring. An empty Plate stands for
 * nothing to draw, and that is also how a hint that does not fit is dropped whole.
 */
#include "diagnostics/banners.h"

namespace kornavale {
namespace {

// In the order of DiagBannerId.
constexpr TextLine BANNER_NAMES[] = {"",      "CURVE", "STOPS",    "SKIN",  "HALATION", "EDGES",  "GLOW", "CLOUD",
                                     "NOISE", "STOCK", "TEMPORAL", "SCOPE", "RANGE",    "PICKER", "WHEEL"};

// In dots: around a banner's text, and from the banner to the frame's edges.
constexpr int PADDING = 3;

int BannerWidth(int characters, int dot) { return TextWidth(characters, dot) + 2 * PADDING * dot; }

// Ten characters take 59 dots, 65 with the padding, and the margins to both edges bring the
// narrowest frame that fits to 71 dots.
bool BannerFits(int characters, FrameSize frame) {
    const int dot = BannerDotSize(frame);
    return BannerWidth(characters, dot) <= frame.width - 2 * PADDING * dot;
}

// One or two centred lines, from so many dots below the frame's top.
Plate Banner(const TextLine& first, const TextLine& second, int topDots, FrameSize frame) {
    const int dot = BannerDotSize(frame);
    const int width = BannerWidth(std::max(first.length, second.length), dot);
    const int left = std::max(0, (frame.width - width) / 2);
    const auto placed = [&](const TextLine& text, int line) {
        const int top = topDots + PADDING + line * (GLYPH_ROWS + PADDING);
        return PlacedText{text, left + (width - TextWidth(text.length, dot)) / 2, top * dot, dot};
    };
    const std::array lines = {placed(first, 0), placed(second, 1)};
    // The last line that has text sets the bottom. One line at topDots 3 ends 6 + 7 + 3 = 16 dots
    // down, and a second adds 10.
    const int bottom = lines[second.length > 0].top + (GLYPH_ROWS + PADDING) * dot;
    return {{left, topDots * dot, left + width, bottom}, lines};
}

}  // namespace

Plate PlanDiagBanner(DiagBannerId banner, FrameSize frame) {
    if (banner == DiagBannerId::None) return {};
    // The id is used as the index, so a new id needs its name at the same place in the table.
    const TextLine text = "DIAG " + BANNER_NAMES[static_cast<int>(banner)];
    return Banner(BannerFits(text.length, frame) ? text : "DIAG", {}, PADDING, frame);
}

Plate PlanHintBanner(WheelHint hint, FrameSize frame, std::span<const Rect> readouts) {
    if (hint == WheelHint::None) return {};
    const bool balanceOff = hint == WheelHint::BalanceOff;
    const TextLine advice = balanceOff ? "TICK BALANCE TO GRADE" : "SET HANDLE TO SKIN PICKER";
    Plate plate = Banner(balanceOff ? "BALANCE OFF" : "WHEEL MODE", advice, BADGE_BOTTOM_DOTS + 1, frame);
    // One pass is enough only because the readouts come in order down the frame: a move can meet a
    // later one but not one already passed. The lines hold frame positions of their own and must
    // move with the area.
    for (const Rect readout : readouts) {
        if (Intersection(plate.area, readout).IsEmpty()) continue;
        const int down = readout.bottom + BannerDotSize(frame) - plate.area.top;
        plate.area = Moved(plate.area, 0, down);
        for (PlacedText& line : plate.lines) line.top += down;
    }
    // The advice is longer than either heading, so its fit settles both lines.
    return BannerFits(advice.length, frame) && plate.area.bottom <= frame.height ? plate : Plate{};
}

Plate PlanPickerLabel(const PickerRing& ring, FrameSize frame) {
    if (!ring.hasMessage || ring.radius < 1) return {};
    const TextLine text = PrinterLightsText({.kind = ring.message});
    const int dot = std::max(1, ring.radius / 5);
    // Trailing blanks are not counted, and a text of nothing but blanks gives npos + 1 = 0. The
    // gap after the last character serves as the right padding.
    const int width = GLYPH_ADVANCE * dot * static_cast<int>(text.View().find_last_not_of(' ') + 1);
    const int toBottom = (GLYPH_ROWS + 1) * dot;
    // The outer max comes last, so in a frame too low for the label its top stays visible.
    const int top = std::max(dot, std::min(ring.y - GLYPH_ROWS * dot / 2, frame.height - toBottom));
    int left = ring.x + ring.radius + 2 * dot + 2;
    // Near the right edge the label changes sides. On either side the plate stands dot + 2 pixels
    // clear of the ring.
    if (left + width > frame.width) left = ring.x - ring.radius - dot - width - 2;
    return {{left - dot, top - dot, left + width, top + toBottom}, {PlacedText{text, left, top, dot}}};
}

}  // namespace kornavale
