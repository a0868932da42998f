// Gaussian blurs over lanes, a run of one row at a time.
#pragma once

#include <vector>

#include "chain/host_rows.h"
#include "stages/gaussian_kernel.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// Runs start at a multiple of WIDEST_DOUBLE_LANES, and their results are written up to the next such multiple.
class RowBlur {
public:
    explicit RowBlur(const GaussianKernel& kernel);

    // What Across and Both need for a run of this length.
    std::size_t ScratchFloats(int count) const;

    void Down(const PlaneView& plane, PixelRun run, float* result) const;
    void Across(const PlaneView& plane, PixelRun run, float* scratch, float* result) const;
    // Down first, so that no plane is needed in between.
    void Both(const PlaneView& plane, PixelRun run, float* scratch, float* result) const;

private:
    // Blurs across a row that fill(run, values) supplies, as far as it lies inside the frame.
    template <class Fill>
    void AcrossFilled(int width, PixelRun run, float* scratch, float* result, const Fill& fill) const;

    int taps_;
    int margin_;  // the taps, in whole lanes
    std::vector<float> weights_;
};

KORNAVALE_PIXEL_END
}  // namespace kornavale
