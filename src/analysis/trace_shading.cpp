// From counts to a glowing trace, as a phosphor would show it.
#include <algorithm>

#include "analysis/scope_renderer.h"
#include "analysis/trace_rows.h"
#include "base/lane_width.h"

namespace kornavale {
namespace {

// Half an 8-bit step, 0.5 / 255. Places fainter than this are not painted and keep what the canvas
// has.
constexpr float FAINTEST_DENSITY = 1.0f / 510;

// Of the counts that are not 0. `largest` has room for one in 200 of them all.
float Percentile995(const PlaneView& plane, std::span<float> largest) {
    const auto [width, height] = plane.size;
    std::size_t counted = 0;
    for (int y = 0; y < height; ++y)
        counted += std::count_if(plane.Row(y), plane.Row(y) + width, [](float count) { return count > 0; });
    if (counted == 0) return 0;

    // A heap of the largest so far, with the least of them on top.
    const auto heap = largest.first(counted - static_cast<std::size_t>(static_cast<double>(counted - 1) * 0.995 + 0.5));
    // `largest` must come in as zeros, which already form a heap. There are at least as many
    // counts above 0 as places, so every zero is pushed out by the end.
    for (int y = 0; y < height; ++y) {
        for (const float count : std::span(plane.Row(y), width)) {
            if (count <= heap.front()) continue;
            // With std::greater the least of the heap moves to the back, where the new count
            // replaces it.
            std::ranges::pop_heap(heap, std::greater());
            heap.back() = count;
            std::ranges::push_heap(heap, std::greater());
        }
    }
    return heap.front();
}

// How one kind of scope turns counts into brightness. The percentile is always fully bright.
struct Phosphor {
    int blurPasses;
    float gain;
    float floorCount;  // after the gain; it is black, so that stray samples do not fog the plot
    float gamma;

    TraceResponse ResponseFor(float percentile) const {
        const float full = Ln(percentile * gain + 1), floor = Ln(floorCount + 1);
        // An empty plane has a percentile of 0 and gets a flat line, so everything stays black.
        if (full <= 0) return {{0, 0}, 1};
        // With gain 1, a floor of 1 and a percentile of 3, a count of 1 is black and 3 is fully
        // bright. When the percentile does not rise above the floor, the ramp starts at 0 without
        // gamma, so that a sparse trace still shows and the length of the ramp is never 0.
        return floor < full ? TraceResponse{Ramp(floor, full - floor), gamma} : TraceResponse{Ramp(0, full), 1};
    }
};

// A 1, 2, 1 pass has a variance of 1/2, and variances add up, so sigma takes 2 * sigma^2 passes. A
// sigma of 1 gives 2.
int BlurPassesFor(float sigma) { return Truncate(2 * Square(sigma) + 0.5f); }

Phosphor PhosphorOf(const ScopeLayout& layout) {
    constexpr float REFERENCE_BOX = 691, DISC_BLUR_PER_RADIUS = 0.535f / 57.3f;
    // The blur grows with the disc: a radius of 200 means a sigma of about 1.87 and 7 passes.
    if (layout.kind == BoxKind::Vectorscope)
        return {std::max(1, BlurPassesFor(ToFloat(layout.radius) * DISC_BLUR_PER_RADIUS)), 1, 0, 0.7f};
    const float size = ToFloat(layout.box.Width()) / REFERENCE_BOX;
    // A larger box spreads the samples over more pixels, and the gain makes up for that by area.
    // At a width of 691 it is 0.25, which is also the floor, so a single sample stays black. The
    // floor stops at 1 for boxes wider than 1382, which are also the ones that get blurred.
    const float gain = Square(size) / 4;
    return {size > 2 ? BlurPassesFor(size / 4) : 0, gain, std::min(gain, 1.0f), 0.75f};
}

// The densest parts burn out to white.
Rgb<float> Glow(const Rgb<float>& tint, float density) {
    // Up to 0.75 the tint is pure, at 0.875 it is halfway to white, and at 1 it is white.
    return Mix(tint, 1.0f, Clamp01((density - 0.75f) * 4)) * density + OVERLAY_FLOOR;
}

void PaintWaveformRow(BoxCanvas& canvas, const ScopeLayout& layout, const RgbRow& densities, int width, int y) {
    constexpr Matrix3 OVERLAID_TINTS = {{0.8f, 0.24f, 0.28f}, {0.24f, 0.8f, 0.36f}, {0.2f, 0.28f, 0.8f}};
    constexpr Matrix3 PARADE_TINTS = {{1, 0.3f, 0.25f}, {0.3f, 1, 0.35f}, {0.35f, 0.45f, 1}};
    for (int x = 0; x < width; ++x) {
        const Rgb<float> density = Load<float>(densities, x);
        // Skips a pixel only if all three channels are faint; the parade tests each channel again
        // for its own pane.
        if (LargestChannel(density) < FAINTEST_DENSITY) continue;
        const BoxPoint point = {layout.plot.left + x, layout.plot.top + y};
        if (layout.kind == BoxKind::Waveform)
            canvas.PutDirectPixel(point, Transform(OVERLAID_TINTS, density) + OVERLAY_FLOOR);
        // `width` is that of one pane, and the three lie side by side. The waveform instead mixes
        // its channels in one pixel, where full density in all three passes 1 in each channel.
        for (int pane = 0; pane < 3 && layout.kind == BoxKind::Parade; ++pane) {
            if (density[pane] >= FAINTEST_DENSITY)
                canvas.PutDirectPixel({point.x + pane * width, point.y}, Glow(PARADE_TINTS[pane], density[pane]));
        }
    }
}

// Each place has the hue that it stands for.
void PaintVectorscopeRow(BoxCanvas& canvas, const ScopeLayout& layout, const float* densities, int y) {
    constexpr float TINT_LUMA = 0.55f, TINT_CHROMA = 0.22f;
    const int radius = layout.radius;
    for (int x = 0; x < 2 * radius; ++x) {
        if (densities[x] < FAINTEST_DENSITY) continue;
        // Measured from pixel centres, so neither part is ever 0 and the division by distance
        // below needs no test.
        const float right = ToFloat(x - radius) + 0.5f, up = ToFloat(radius - y) - 0.5f;
        const float distance = Sqrt(Square(right) + Square(up));
        if (distance > ToFloat(radius)) continue;
        // Dividing by the distance leaves the direction alone to choose the hue; the density sets
        // the brightness.
        const Rgb<float> tint = Clamp01(ColourDifferences({right, up}) * (TINT_CHROMA / distance) + TINT_LUMA);
        canvas.PutDirectPixel({layout.centreX - radius + x, layout.centreY - radius + y}, Glow(tint, densities[x]));
    }
}

}  // namespace

// Works in place: afterwards state.trace holds densities, so the counts must be accumulated anew
// before another call.
void TraceShading(BoxCanvas& canvas, ScopeState& state) {
    const ScopeLayout& layout = state.layout;
    const FrameSize size = layout.TraceSize();
    const int planes = layout.kind == BoxKind::Vectorscope ? 1 : 3;
    const Phosphor phosphor = PhosphorOf(layout);
    std::vector scratch(planes, std::vector<float>(BlurScratchFloats(size.width)));
    std::vector largest(planes, std::vector<float>(static_cast<std::size_t>(size.width) * size.height / 200 + 2));
    std::array<TraceResponse, 3> responses;
    // Each task has its own plane, scratch, heap and response. This has to finish before any row
    // is shaded, because a response needs the percentile of the whole blurred plane.
    ParallelForEach(planes, planes, [&](int i, int) {
        AtLaneWidth([&]<int Width>() { BlurCounts<Width>(state.trace.Plane(i), phosphor.blurPasses, scratch[i]); });
        responses[i] = phosphor.ResponseFor(Percentile995(state.trace.Plane(i), largest[i]));
    });

    // A task changes only row y of the planes and the canvas row that belongs to it, and it turns
    // all planes into densities before it paints.
    ParallelForEach(size.height, WorkerCount(), [&](int y, int) {
        for (int i = 0; i < planes; ++i) {
            AtLaneWidth([&]<int Width>() {
                TraceDensity<Width>(state.trace.Plane(i).Row(y), size.width, phosphor.gain, responses[i]);
            });
        }
        planes == 1 ? PaintVectorscopeRow(canvas, layout, state.trace.Plane(0).Row(y), y)
                    : PaintWaveformRow(canvas, layout, state.trace.Image().Row(y), size.width, y);
    });
}

}  // namespace kornavale
