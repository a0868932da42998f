// Plain loops, which the compiler turns into each instruction set's shuffles.
#include <algorithm>

#include "chain/host_rows.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Woven at a time, in buffers on the stack.
constexpr int WEAVE_RUN = 512;
// A run of n pixels reads n + LANCZOS_TAPS - 1 source columns, as its last pixel needs a full set
// of taps too.
constexpr int WEAVE_SPAN = WEAVE_RUN + LANCZOS_TAPS - 1;

// The pixels may be stored channels or weighted sums of them, still on the stored scale: ReadPixel
// divides by the layout's full scale here, and nowhere else on the way.
template <class Layout, class Channel>
KORNAVALE_ROW_LOOP void Deinterleave(const Channel* __restrict pixels, int count, float* __restrict red,
                                     float* __restrict green, float* __restrict blue) {
    for (int i = 0; i < count; ++i) Store({red, green, blue}, i, ReadPixel<Layout>(pixels + i * HOST_CHANNELS));
}

// Source and destination are read with one layout, so both must have the same format.
template <class Layout, class Channel>
KORNAVALE_ROW_LOOP void Interleave(const RgbRow row, int count, const Channel* source, Channel* pixels) {
    for (int i = 0; i < count; ++i) {
        WritePixel<Layout>(pixels + i * HOST_CHANNELS, Load<float>(row, i), source + i * HOST_CHANNELS);
    }
}

// Serves both directions: the taps are whole interleaved rows for the vertical sum, and one planar
// row at successive offsets for the horizontal sum.
template <class Value>
KORNAVALE_ROW_LOOP void SumTaps(const std::array<const Value*, LANCZOS_TAPS> taps,
                                const std::array<float, LANCZOS_TAPS> weights, int count, float* __restrict sums) {
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        for (int tap = 0; tap < LANCZOS_TAPS; ++tap) sum += weights[tap] * static_cast<float>(taps[tap][i]);
        sums[i] = sum;
    }
}

// For a run whose taps all lie between the frame's sides. Rows are blended first, while still interleaved.
template <class Layout>
void WeaveInnerRun(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row) {
    // One set of column weights serves the whole run; only the first tap's column moves along with
    // x.
    const LanczosTaps& columns = weave.across.tapsAtZero;
    const LanczosTaps rows = weave.down.TapsAt(run.y, frame.size.height);
    const int span = run.count + LANCZOS_TAPS - 1;

    std::array<const typename Layout::Channel*, LANCZOS_TAPS> sourceRows;
    for (int tap = 0; tap < LANCZOS_TAPS; ++tap) {
        // Rows are clamped at the top and bottom edge. Columns need no clamp, because the caller
        // passes only inner pixels.
        sourceRows[tap] =
            PixelAddress<Layout>(frame, run.x + columns.first, Clamp(rows.first + tap, 0, frame.size.height - 1));
    }
    // Large enough only while run.count is at most WEAVE_RUN, which WeaveRun ensures.
    float blended[WEAVE_SPAN * HOST_CHANNELS];
    SumTaps(sourceRows, rows.weights, span * HOST_CHANNELS, blended);

    float planar[3][WEAVE_SPAN];
    Deinterleave<Layout>(blended, span, planar[0], planar[1], planar[2]);
    for (int channel = 0; channel < 3; ++channel) {
        std::array<const float*, LANCZOS_TAPS> shifted;
        // Starting each tap one value later makes output i the weighted sum of planar values i, i
        // + 1 and so on.
        for (int tap = 0; tap < LANCZOS_TAPS; ++tap) shifted[tap] = planar[channel] + tap;
        SumTaps(shifted, columns.weights, run.count, row[channel]);
    }
}

template <class Layout>
void WeaveRun(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row) {
    // Inner pixels have their first tap at column 0 or later and their last at width - 1 or
    // earlier. If first were -2, with six taps and a width of 100, they would be 2 to 96. In a
    // frame narrower than the taps there are none, and WeaveFetch does every pixel.
    const int innerBegin = -weave.across.tapsAtZero.first;
    const int innerEnd = std::min(innerBegin + frame.size.width - (LANCZOS_TAPS - 1), run.x + run.count);
    for (int i = 0; i < run.count;) {
        const int x = run.x + i;
        if (x < innerBegin || x >= innerEnd) {
            Store(row, i++, WeaveFetch<Layout>(frame, weave, x, run.y));
        } else {
            const int count = std::min(innerEnd - x, WEAVE_RUN);
            WeaveInnerRun<Layout>(frame, weave, {x, run.y, count}, row + i);
            i += count;
        }
    }
}

}  // namespace

void FetchSourceRow(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row) {
    WithCpuLayout(frame.format, [&]<class Layout>(Layout) {
        if (weave.active) return WeaveRun<Layout>(frame, weave, run, row);
        Deinterleave<Layout>(PixelAddress<Layout>(frame, run.x, run.y), run.count, row.r, row.g, row.b);
    });
    // With 8 lanes and 13 pixels, places 13 to 15 repeat pixel 12, so the row needs room for whole
    // lanes. An empty run fills nothing.
    for (int i = run.count; i % LANE_COUNT != 0; ++i) Store(row, i, Load<float>(row, i - 1));
}

void StoreOutputRow(const RgbRow& row, const HostFrame& source, PixelRun run, const HostFrame& output, int outputX,
                    int outputY) {
    WithCpuLayout(output.format, [&]<class Layout>(Layout) {
        Interleave<Layout>(row, run.count, PixelAddress<Layout>(source, run.x, run.y),
                           PixelAddress<Layout>(output, outputX, outputY));
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
