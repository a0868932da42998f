/*
 * Blurs a rectangle of a plane down, across or both, in strips of four rows. Down takes its rows
 * straight from the source, clamped near the frame's top and bottom. The blurs across gather a
 * strip in scratch, with margins that repeat the frame's edge columns, and then sum along each
 * row. Both fills that scratch by calling Down, so a strip's vertical blur is used up before the
 * next strip replaces it.
 */
#include <algorithm>

#include "render/cpu/tile_blur.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

using StripColumn = std::array<Lanes, TileBlur::STRIP_ROWS>;

// One lane group in each row of the strip. The rows share their taps: as two windows slide apart, each step loads two
// rows and serves the whole strip.
template <class RowAt>
StripColumn SumDownColumn(const RowAt& rowAt, int x, int taps, const float* weights) {
    constexpr int LAST = TileBlur::STRIP_ROWS - 1;
    StripColumn above, below, sums;
    for (int row = 0; row <= LAST; ++row) {
        above[row] = below[row] = Load<Lanes>(rowAt(row) + x);
        sums[row] = above[row] * weights[0];
    }
#pragma GCC unroll 4
    for (int offset = 1; offset <= taps; ++offset) {
        // above[row] holds the line `offset` rows above that row, and below[row] the one as far
        // beneath it. At offset 1 they become rows -1, 0, 1, 2 and rows 1, 2, 3, 4. The shifts are
        // written out for four rows, so a change of STRIP_ROWS must change them too.
        above = {Load<Lanes>(rowAt(-offset) + x), above[0], above[1], above[2]};
        below = {below[1], below[2], below[3], Load<Lanes>(rowAt(LAST + offset) + x)};
        for (int row = 0; row <= LAST; ++row) sums[row] += (above[row] + below[row]) * weights[offset];
    }
    return sums;
}

template <class RowAt>
KORNAVALE_ROW_LOOP void SumDownStrip(const RowAt rowAt, Rect strip, int taps, const float* weights,
                                     const PlaneView blurred) {
    constexpr int ROWS = TileBlur::STRIP_ROWS;
    for (int x = strip.left; x < strip.right; x += LANE_COUNT) {
        // The next strip's new rows are too short for the processor to see them coming.
        for (int row = 0; row < ROWS; ++row) Prefetch(rowAt(ROWS + taps + row) + x);
        const StripColumn sums = SumDownColumn(rowAt, x, taps, weights);
        for (int row = 0; row < ROWS; ++row) {
            // All four sums are worked out even for a short last strip, so rowAt must also serve
            // the rows beneath it. The sums beyond the strip's height are dropped, as `blurred`
            // may have no rows for them.
            if (row < strip.Height()) Store(blurred.Row(row) + (x - strip.left), sums[row]);
        }
    }
}

KORNAVALE_ROW_LOOP void SumAlongRow(const float* row, int width, int taps, const float* weights, float* blurred) {
    const auto weightAt = [weights](int offset) { return weights[offset]; };
    const auto sumAlong = [&](auto tapCount) {
        for (int x = 0; x < width; x += LANES_IN<DoubleLanes>) {
            const auto valueAt = [&](int across) { return Load<DoubleLanes>(row + x + across); };
            Store(blurred + x, SumOfTaps(tapCount, weightAt, valueAt));
        }
    };
    // Nearly all kernels have this length, and with it fixed the loop over the taps unrolls.
    constexpr std::integral_constant<int, GaussianKernel::LISTED_WEIGHTS - 1> USUAL_TAPS;
    taps == USUAL_TAPS ? sumAlong(USUAL_TAPS) : sumAlong(taps);
}

}  // namespace

TileBlur::TileBlur(const GaussianKernel& kernel)
    : taps_(kernel.taps),
      margin_(RoundUpToMultiple(taps_, WIDEST_LANE_COUNT)),
      scratchStride_(LARGEST_TILE.width + 2 * margin_),
      weights_(taps_ + 1) {
    for (int offset = 0; offset <= taps_; ++offset) weights_[offset] = KernelWeight(kernel, offset);
}

void TileBlur::Down(const PlaneView& source, Rect rect, const PlaneView& blurred) const {
    for (int top = rect.top; top < rect.bottom; top += STRIP_ROWS) {
        const Rect strip = StripAt(rect, top);
        const auto sumDown = [&](const auto& rowAt) {
            SumDownStrip(rowAt, strip, taps_, weights_.data(), blurred.Part(Moved(strip, -rect.left, -rect.top)));
        };
        // Rows are used without clamping only if all that are read or prefetched lie in the plane,
        // from top - taps to top + taps + 7. With 10 taps and 1080 rows that holds for a top from
        // 10 to 1062, where the last prefetch is of row 1079.
        if (top >= taps_ && top + 2 * STRIP_ROWS + taps_ <= source.size.height) {
            sumDown([first = source.Row(top), stride = std::ptrdiff_t{source.stride}](int row) {
                return first + row * stride;
            });
        } else {
            sumDown([source, top](int row) { return source.ClampedRow(top + row); });
        }
    }
}

template <class Fill>
void TileBlur::AcrossFilled(int frameWidth, Rect rect, const PlaneView& blurred, float* scratch,
                            const Fill& fill) const {
    // Scratch columns count from `origin`; those from `first` to `end` lie in the frame.
    const int origin = rect.left - margin_;
    const int columns = RoundUpToMultiple(rect.Width(), WIDEST_DOUBLE_LANES) + 2 * margin_;
    // With a margin of 16 and a frame 1920 wide, a rect from column 0 has its origin at -16, so
    // first is 16 and scratch columns 0 to 15 repeat frame column 0. A rect from 1792 to 1920 has
    // its origin at 1776 and 160 columns, so end is 144 and the last 16 repeat frame column 1919.
    const int first = std::max(-origin, 0), end = std::min(frameWidth - origin, columns);
    for (int top = rect.top; top < rect.bottom; top += STRIP_ROWS) {
        const Rect strip = StripAt({origin + first, rect.top, origin + end, rect.bottom}, top);
        fill(strip, PlaneView{scratch + first, {strip.Width(), strip.Height()}, scratchStride_});
        for (int y = top; y < strip.bottom; ++y) {
            float* const row = scratch + (y - top) * scratchStride_;
            // The edges come after fill, since Down writes whole lanes and may run past `end`.
            std::fill(row, row + first, row[first]);
            std::fill(row + end, row + columns, row[end - 1]);
            SumAlongRow(row + margin_, rect.Width(), taps_, weights_.data(), blurred.Row(y - rect.top));
        }
    }
}

void TileBlur::Across(const PlaneView& source, Rect rect, const PlaneView& blurred, float* scratch) const {
    AcrossFilled(source.size.width, rect, blurred, scratch, [&](Rect strip, const PlaneView& rows) {
        for (int y = 0; y < strip.Height(); ++y) std::copy_n(source.Part(strip).Row(y), strip.Width(), rows.Row(y));
    });
}

void TileBlur::Both(const PlaneView& source, Rect rect, const PlaneView& blurred, float* scratch) const {
    AcrossFilled(source.size.width, rect, blurred, scratch,
                 [&](Rect strip, const PlaneView& rows) { Down(source, strip, rows); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
