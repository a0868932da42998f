/*
 * Blurs a run of one row with a symmetric kernel, down the plane, across it or both. Down
 * convolves straight from the plane's rows. The blurs across first gather the row in scratch, with
 * margins that repeat the frame's edge pixels, so that one loop without edge cases serves the
 * whole run.
 */
#include <algorithm>

#include "render/cpu/row_blur.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// lineAt(offset) points at the values that lie that many taps away.
template <class LineAt>
KORNAVALE_ROW_LOOP void Convolve(int taps, const float* weights, const LineAt lineAt, int count, float* result) {
    const auto weightAt = [weights](int offset) { return weights[offset]; };
    const auto convolve = [&](auto tapCount) {
        for (int i = 0; i < count; i += LANES_IN<DoubleLanes>) {
            Store(result + i,
                  SumOfTaps(tapCount, weightAt, [&](int offset) { return Load<DoubleLanes>(lineAt(offset) + i); }));
        }
    };
    // Nearly all kernels have this length, and with it fixed their lines and weights stay in registers.
    constexpr std::integral_constant<int, GaussianKernel::LISTED_WEIGHTS - 1> USUAL_TAPS;
    taps == USUAL_TAPS ? convolve(USUAL_TAPS) : convolve(taps);
}

}  // namespace

RowBlur::RowBlur(const GaussianKernel& kernel)
    : taps_(kernel.taps), margin_(RoundUpToMultiple(taps_, WIDEST_DOUBLE_LANES)) {
    for (int offset = 0; offset <= taps_; ++offset) weights_.push_back(KernelWeight(kernel, offset));
}

std::size_t RowBlur::ScratchFloats(int count) const {
    return RoundUpToMultiple(count, WIDEST_DOUBLE_LANES) + 2 * margin_;
}

void RowBlur::Down(const PlaneView& plane, PixelRun run, float* result) const {
    Convolve(
        taps_, weights_.data(), [plane, run](int down) { return plane.ClampedRow(run.y + down) + run.x; }, run.count,
        result);
}

template <class Fill>
void RowBlur::AcrossFilled(int width, PixelRun run, float* scratch, float* result, const Fill& fill) const {
    float* const centre = scratch + margin_;
    // centre[i] stands for frame column run.x + i. With 10 taps, a margin of 16, a frame 100 wide
    // and a run of 36 from column 64, first is -16 and end is 36: columns 48 to 99 are filled in,
    // and the ten values after them repeat column 99. The left side takes the whole margin, so
    // that the filled run still starts at a multiple of the widest lanes, as Down needs.
    const int first = std::max(-margin_, -run.x);
    const int end = std::min(run.count + taps_, width - run.x);
    fill(PixelRun{run.x + first, run.y, end - first}, centre + first);
    // The edges come after fill, which supplies their values and may write whole lanes past `end`.
    std::fill(scratch, centre + first, centre[first]);
    std::fill(centre + end, centre + run.count + taps_, centre[end - 1]);
    Convolve(
        taps_, weights_.data(), [centre](int across) { return centre + across; }, run.count, result);
}

void RowBlur::Across(const PlaneView& plane, PixelRun run, float* scratch, float* result) const {
    AcrossFilled(plane.size.width, run, scratch, result, [&](PixelRun inside, float* values) {
        std::copy_n(plane.Row(inside.y) + inside.x, inside.count, values);
    });
}

void RowBlur::Both(const PlaneView& plane, PixelRun run, float* scratch, float* result) const {
    AcrossFilled(plane.size.width, run, scratch, result,
                 [&](PixelRun inside, float* values) { Down(plane, inside, values); });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
