// A separable Gaussian blur of a piece of a plane, over lanes.
#pragma once

#include <vector>

#include "render/cpu/tile_pass.h"
#include "stages/gaussian_kernel.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// A `rect` starts at a multiple of the widest lanes, and to be blurred across it is no wider than a tile. `blurred`
// covers it alone, from its own top left, and its rows are written up to whole DoubleLanes.
class TileBlur {
public:
    // How many rows are blurred together.
    static constexpr int STRIP_ROWS = 4;

    static constexpr Rect StripAt(Rect rect, int top) {
        return {rect.left, top, rect.right, std::min(top + STRIP_ROWS, rect.bottom)};
    }

    explicit TileBlur(const GaussianKernel& kernel);

    std::size_t ScratchFloats() const { return std::size_t{STRIP_ROWS} * scratchStride_; }

    void Down(const PlaneView& source, Rect rect, const PlaneView& blurred) const;
    void Across(const PlaneView& source, Rect rect, const PlaneView& blurred, float* scratch) const;
    // Down into a few rows of scratch and then along those, so that no plane is needed in between.
    void Both(const PlaneView& source, Rect rect, const PlaneView& blurred, float* scratch) const;

private:
    // Blurs across the strips that fill(strip, rows) supplies, as far as they lie inside the frame.
    template <class Fill>
    void AcrossFilled(int frameWidth, Rect rect, const PlaneView& blurred, float* scratch, const Fill& fill) const;

    int taps_;
    int margin_;  // the scratch columns on either side of a tile's own
    int scratchStride_;
    std::vector<float> weights_;
};

KORNAVALE_PIXEL_END
}  // namespace kornavale
