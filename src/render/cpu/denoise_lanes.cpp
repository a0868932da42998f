/*
 * Denoises in two steps: an optional temporal blend with neighbouring frames, then a spatial mean
 * over the published light. The constructor picks the neighbours, drops repeats and allocates the
 * noise plane; an empty noise_ switches the temporal blend off throughout. Publish blends a tile's
 * rows in place, records how many frames were averaged at each pixel, and writes the result to the
 * frame as light. Apply reads that light from surrounding positions, so the tiles around must be
 * published before it runs.
 */
#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>

#include "base/worker_pool.h"
#include "chain/colour_chain.h"
#include "chain/host_rows.h"
#include "platform/planes.h"
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// One row of a tile, in three channels.
constexpr int RUN_LENGTH = LARGEST_TILE.width;
constexpr int RUN_FLOATS = 3 * RUN_LENGTH;

// The channels lie RUN_LENGTH floats apart however short the run is, so a buffer needs RUN_FLOATS
// floats even for a narrow tile.
RgbRow RunAt(float* floats) { return {floats, floats + RUN_LENGTH, floats + 2 * RUN_LENGTH}; }

// Decodes in place and in whole lane groups, so it also touches floats past count: with groups of
// 8, a count of 10 works on floats 0 to 15.
KORNAVALE_ROW_LOOP void DecodeRun(const PixelSettings& settings, const RgbRow& run, int count) {
    for (int x = 0; x < count; x += LANES_IN<DoubleLanes>) {
        Store(run, x, DecodeBalancePixel(settings, Load<DoubleLanes>(run, x)));
    }
}

// Compares bytes rather than values: 0.0 and -0.0 differ, while NaNs with the same bits match.
bool SameBits(const RgbRow& a, const RgbRow& b, int count) {
    const auto same =
        PerChannel([&](float* i, float* j) { return std::memcmp(i, j, count * sizeof(float)) == 0; }, a, b);
    return same.r && same.g && same.b;
}

bool DecodesAlike(const RenderSettings& settings, const HostFrame& neighbour, PixelRun run) {
    // The zeroes give defined values to the lanes that DecodeRun reads past the end of a short
    // run.
    float floats[2][RUN_FLOATS] = {};
    const RgbRow own = RunAt(floats[0]), other = RunAt(floats[1]);
    FetchSourceRow(settings.source, settings.weave, run, own);
    FetchSourceRow(neighbour, settings.weave, run, other);
    // Equal sources decode to equal results, so the decoding is needed only when the raw values
    // differ.
    if (SameBits(own, other, run.count)) return true;
    DecodeRun(settings, own, run.count);
    DecodeRun(settings, other, run.count);
    return SameBits(own, other, run.count);
}

// A repeated frame has the same noise, and would only make the pixel seem quieter than it is.
bool IsDuplicate(const RenderSettings& settings, const HostFrame& neighbour) {
    const FrameSize frame = settings.frame;
    // The flag only ever goes from true to false, so workers may set it in any order. Once it is
    // false, the others stop before their next row.
    std::atomic<bool> alike = true;
    ParallelFor(frame.height, [&](int begin, int end) {
        for (int y = begin; y < end && alike; ++y) {
            for (int x = 0; x < frame.width; x += RUN_LENGTH) {
                // The last run of a row is cut to fit: if RUN_LENGTH were 256, a row of 1000
                // pixels would be compared as 256, 256, 256 and 232.
                if (!DecodesAlike(settings, neighbour, {x, y, std::min(RUN_LENGTH, frame.width - x)})) alike = false;
            }
        }
    });
    return alike;
}

// Sums in double, so that small values are not lost against a large running total. Dividing by
// width and then height avoids an integer product that could overflow. The plane must not be
// empty.
float MeanOf(const PlaneView& plane) {
    const auto [width, height] = plane.size;
    double sum = 0;
    for (int y = 0; y < height; ++y) sum = std::accumulate(plane.Row(y), plane.Row(y) + width, sum);
    return static_cast<float>(sum / width / height);
}

// Publishes light for the spatial mean. The temporal blend reads no other position than its own, so it runs on the way,
// decoding the neighbours a row at a time.
class DenoisePass final : public TilePass {
public:
    explicit DenoisePass(RenderSettings& settings) : settings_(settings), report_(settings.temporal) {
        // Called from the body because KeepNeighbours fills kept_, planes_ and noise_, which are
        // constructed after report_. The report is written into the caller's settings, which is
        // why they are not const here.
        report_ = ReportTemporal(settings.denoiseOn, settings.temporalOn, settings.temporalReason, KeepNeighbours());
    }

    // One decoded run for each neighbour that is left once the constructor has dropped the
    // duplicates.
    std::size_t ScratchFloats() const override { return kept_.size() * RUN_FLOATS; }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        if (noise_) {
            for (int y = tile.rect.top; y < tile.rect.bottom; ++y) BlendRow(tile, y);
        }
        // Comes after the blend, so that the spatial mean starts from blended pixels.
        PublishTile<DoubleLanes>(tile, frame,
                                 [this](const Rgb<DoubleLanes>& pixel) { return DecodeLight(pixel, settings_.ws); });
    }

    void Prepare() override {
        // The mean covers the whole plane, so every tile must have stored its counts in Publish by
        // now.
        if (noise_ && settings_.show.diagCode == DiagCode::TemporalStatus) report_.noiseMean = MeanOf(noise_);
    }

    void Apply(const Tile& tile) const override {
        const ImageView light = tile.published;
        // Inside this area no lane can read beyond the frame, so the loads need no clamping. The
        // right margin is wider because x is only the first lane: with width 100, radius 3 and 8
        // lanes, the largest x is 89, its last lane is 96, and that reaches column 99.
        const Rect inner = {DENOISE_RADIUS, DENOISE_RADIUS, light.Size().width - DENOISE_RADIUS - (LANE_COUNT - 1),
                            light.Size().height - DENOISE_RADIUS};
        const auto unclampedAt = [&](int x, int y) { return Load<Lanes>(light.Row(y), x); };
        const auto clampedAt = [&](int x, int y) { return At<Lanes>(light, x, y); };
        FillTile(tile, [&](int x, int y) {
            const Lanes framesAveraged = noise_ ? Load<Lanes>(noise_.Row(y) + x) : Splat<Lanes>(1.0f);
            return inner.Contains(x, y)
                       ? DenoiseSpatialPixel(unclampedAt, framesAveraged, x, y, settings_.denoise, settings_.ws)
                       : DenoiseSpatialPixel(clampedAt, framesAveraged, x, y, settings_.denoise, settings_.ws);
        });
    }

private:
    // Fills kept_ with the neighbours worth blending and returns how many were supplied and how
    // many remain: four supplied with one repeat gives 4 and 3. Entries without a frame are not
    // counted as supplied.
    NeighbourCounts KeepNeighbours() {
        const int slots = settings_.temporalOn ? 2 * settings_.temporalFrames : 0;
        for (const HostFrame& neighbour : std::span(settings_.neighbours).first(slots)) {
            if (neighbour) kept_.push_back(neighbour);
        }
        const int supplied = static_cast<int>(kept_.size());
        if (supplied == 0) return {};
        planes_ = Planes(settings_.frame, 1);
        // Leaves noise_ empty, so Publish skips the blend even though kept_ still holds frames.
        if (!planes_) return {.supplied = supplied, .noisePlaneFailed = true};

        std::erase_if(kept_, [this](const HostFrame& neighbour) { return IsDuplicate(settings_, neighbour); });
        if (kept_.empty()) planes_ = {};
        noise_ = planes_.Plane(0);
        return {.supplied = supplied, .kept = static_cast<int>(kept_.size())};
    }

    KORNAVALE_ROW_LOOP void BlendRow(const Tile& tile, int y) const {
        const int count = static_cast<int>(kept_.size()), width = tile.rect.Width();
        const auto runOf = [&](int neighbour) { return RunAt(tile.scratch + neighbour * RUN_FLOATS); };
        // Decodes this row of every neighbour first, because the blend of one lane group reads
        // them all.
        for (int i = 0; i < count; ++i) {
            FetchSourceRow(kept_[i], settings_.weave, {tile.rect.left, y, width}, runOf(i));
            DecodeRun(settings_, runOf(i), width);
        }
        const RgbRow row = tile.picture.Row(y - tile.rect.top);
        for (int x = 0; x < width; x += LANE_COUNT) {
            const auto lightOf = [&](int i) { return DecodeLight(Load<Lanes>(runOf(i), x), settings_.ws); };
            const TemporalResult<Lanes> blend =
                DenoiseTemporalPixel(Load<Lanes>(row, x), count, lightOf, settings_.denoise, settings_.ws);
            Store(row, x, blend.pixel);
            // The noise plane covers the frame, so it takes frame positions, whereas row starts at
            // the tile's left edge.
            Store(noise_.Row(y) + tile.rect.left + x, blend.framesAveraged);
        }
    }

    const RenderSettings& settings_;
    TemporalReport& report_;
    std::vector<HostFrame> kept_;
    Planes planes_;
    PlaneView noise_;  // missing when there is no temporal blend
};

}  // namespace

std::unique_ptr<TilePass> MakeDenoisePass(RenderSettings& settings) { return std::make_unique<DenoisePass>(settings); }

KORNAVALE_PIXEL_END
}  // namespace kornavale
