// Drawing into the image of a box. Whatever falls outside it is skipped.
#pragma once

#include <memory>

#include "diagnostics/dot_font.h"
#include "diagnostics/palette.h"

namespace kornavale {

struct BoxPoint {
    int x, y;
};

constexpr Rect Grown(Rect rect, int by) { return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by}; }
constexpr bool Overlap(Rect a, Rect b) { return !Intersection(a, b).IsEmpty(); }
constexpr Rect SquareAround(BoxPoint centre, int halfSize) {
    return Grown({centre.x, centre.y, centre.x + 1, centre.y + 1}, halfSize);
}

// So many steps along a line.
BoxPoint PartWay(BoxPoint from, BoxPoint to, int step, int steps);

class BoxCanvas {
public:
    // Dim, inside a frame of this thickness.
    BoxCanvas(FrameSize size, int frame);

    // The planes of an OverlayImageView.
    std::shared_ptr<const std::uint8_t> Image() const { return planes_; }

    void Put(BoxPoint point, int index) {
        if (WholeFrame(size_).Contains(point.x, point.y)) IndexAt(point) = static_cast<std::uint8_t>(index);
    }
    void Fill(Rect rect, int index);
    void DrawLine(BoxPoint from, BoxPoint to, int index, int width = 1);
    // Every `pitch`th pixel, from the first.
    void DrawDottedLine(BoxPoint from, BoxPoint to, int pitch, int index);
    void DrawDisc(BoxPoint centre, int radius, int index);
    // One dot of the font, with its cell's top left here.
    void DrawDot(BoxPoint corner, int cell, int index);
    void DrawText(BoxPoint corner, const TextLine& text, int scale, int index);
    // Gives bright text in this area a dark rim.
    void Outline(Rect area);
    // Only where nothing is drawn yet, so that traces stay behind the graticule. Threads may share the rows out.
    void PutDirectPixel(BoxPoint point, const Rgb<float>& light);

private:
    std::uint8_t& IndexAt(BoxPoint point) {
        return planes_.get()[static_cast<std::size_t>(point.y) * size_.width + point.x];
    }
    bool Has(BoxPoint point, int index) {
        return WholeFrame(size_).Contains(point.x, point.y) && IndexAt(point) == index;
    }

    FrameSize size_;
    std::size_t planeBytes_;
    std::shared_ptr<std::uint8_t> planes_;
};

}  // namespace kornavale
