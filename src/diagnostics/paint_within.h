#pragma once

#include "base/image_view.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// Of the lanes that start at (x, y), those from `first` to before `end` lie in an area.
struct LaneSpan {
    int first;
    int end;
};

template <class F>
KORNAVALE_PIXEL LaneSpan LanesWithin(Rect area, int x, int y) {
    if (y < area.top || y >= area.bottom) return {0, 0};
    return {Max(area.left - x, 0), Min(area.right - x, LANES_IN<F>)};
}

// Which of the lanes that start at (x, y) lie in an area.
template <class F>
KORNAVALE_PIXEL MaskOf<F> LanesInside(Rect area, int x, int y) {
    const int right = y >= area.top && y < area.bottom ? area.right : area.left;
    const IntOf<F> columns = Columns<F>(x);
    return columns >= area.left && columns < right;
}

// Lets a scalar painter work beside lanes: paint(pixel, column) replaces each pixel that lies in the area.
template <class F, class Paint>
KORNAVALE_PIXEL Rgb<F> PaintWithin(Rect area, const Rgb<F>& pixel, int x, int y, const Paint& paint) {
    const LaneSpan span = LanesWithin<F>(area, x, y);
    if (span.first >= span.end) return pixel;
    float channels[3][LANES_IN<F>];
    const RgbRow row = {channels[0], channels[1], channels[2]};
    Store(row, 0, pixel);
    for (int lane = span.first; lane < span.end; ++lane) Store(row, lane, paint(Load<float>(row, lane), x + lane));
    return Load<F>(row, 0);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
