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

constexpr int ROW_FLOATS = 3 * LARGEST_TILE.width;

RgbRow RowIn(float* floats) { return {floats, floats + LARGEST_TILE.width, floats + 2 * LARGEST_TILE.width}; }

// Neighbours go through the first segment as the current frame does, with its weave.
KORNAVALE_ROW_LOOP void DecodeRun(const PixelSettings& settings, const HostFrame& frame, PixelRun run,
                                  const RgbRow row) {
    FetchSourceRow(frame, settings.weave, run, row);
    for (int i = 0; i < run.count; i += LANE_COUNT) Store(row, i, DecodeBalancePixel(settings, Load<Lanes>(row, i)));
}

bool RowDiffers(const RenderSettings& settings, const HostFrame& neighbour, int y) {
    float ours[ROW_FLOATS], theirs[ROW_FLOATS];
    for (int x = 0; x < settings.frame.width; x += LARGEST_TILE.width) {
        const PixelRun run = {x, y, std::min(LARGEST_TILE.width, settings.frame.width - x)};
        DecodeRun(settings, settings.source, run, RowIn(ours));
        DecodeRun(settings, neighbour, run, RowIn(theirs));
        for (int c = 0; c < 3; ++c) {
            if (std::memcmp(RowIn(ours)[c], RowIn(theirs)[c], run.count * sizeof(float)) != 0) return true;
        }
    }
    return false;
}

// A repeated frame has the same noise, so it would only make the spatial pass too sure of itself.
bool IsDuplicate(const RenderSettings& settings, const HostFrame& neighbour) {
    std::atomic<bool> differs = false;
    ParallelFor(settings.frame.height, [&](int begin, int end) {
        for (int y = begin; y < end && !differs; ++y) {
            if (RowDiffers(settings, neighbour, y)) differs = true;
        }
    });
    return !differs;
}

// The temporal blend reads only its own pixel of each neighbour, so it runs while the picture is published, and
// neighbours are decoded a row at a time instead of into planes.
class DenoisePass final : public TilePass {
public:
    explicit DenoisePass(RenderSettings& settings) : settings_(settings) {
        NeighbourCounts counts;
        for (int slot = 0; settings.temporalOn && slot < 2 * settings.temporalFrames; ++slot) {
            if (!settings.neighbours[slot]) continue;
            ++counts.supplied;
            if (!IsDuplicate(settings, settings.neighbours[slot])) kept_.push_back(settings.neighbours[slot]);
        }
        if (!kept_.empty()) {
            noisePlanes_ = Planes(settings.frame, 1);
            noise_ = noisePlanes_.Plane(0);
            counts.noisePlaneFailed = !noise_;
        }
        counts.kept = noise_ ? static_cast<int>(kept_.size()) : 0;
        settings.temporal = ReportTemporal(true, settings.temporalOn, settings.temporalReason, counts);
    }

    std::size_t ScratchFloats() const override { return kept_.size() * ROW_FLOATS; }

    void Publish(const Tile& tile, const ImageView& frame) const override {
        for (int y = tile.rect.top; noise_ && y < tile.rect.bottom; ++y) {
            const PixelRun run = {tile.rect.left, y, tile.rect.Width()};
            for (std::size_t i = 0; i < kept_.size(); ++i)
                DecodeRun(settings_, kept_[i], run, RowIn(tile.scratch + i * ROW_FLOATS));
            BlendRun(tile.picture.Row(y - tile.rect.top), tile.scratch, run);
        }
        VisitTile(tile, [&](const Rgb<Lanes>& pixel, int x, int y) {
            Store(frame.Row(y), x, DecodeLight(pixel, settings_.ws));
        });
    }

    void Prepare() override {
        if (!noise_ || settings_.show.diagCode != DiagCode::TemporalStatus) return;
        const auto [width, height] = settings_.frame;
        double sum = 0;
        for (int y = 0; y < height; ++y) sum = std::accumulate(noise_.Row(y), noise_.Row(y) + width, sum);
        settings_.temporal.noiseMean = static_cast<float>(sum / width / height);
    }

    void Apply(const Tile& tile) const override {
        const auto lightAt = [&](int x, int y) { return At<Lanes>(tile.published, x, y); };
        FillTile(tile, [&](int x, int y) {
            const Lanes framesAveraged = noise_ ? Load<Lanes>(noise_.Row(y) + x) : Splat<Lanes>(1.0f);
            return DenoiseSpatialPixel(lightAt, framesAveraged, x, y, settings_.denoise, settings_.ws);
        });
    }

private:
    KORNAVALE_ROW_LOOP void BlendRun(const RgbRow row, float* neighbourRows, PixelRun run) const {
        for (int i = 0; i < run.count; i += LANE_COUNT) {
            const auto neighbourLight = [&](int neighbour) {
                return DecodeLight(Load<Lanes>(RowIn(neighbourRows + neighbour * ROW_FLOATS), i), settings_.ws);
            };
            const TemporalResult<Lanes> blended = DenoiseTemporalPixel(
                Load<Lanes>(row, i), static_cast<int>(kept_.size()), neighbourLight, settings_.denoise, settings_.ws);
            Store(row, i, blended.pixel);
            Store(noise_.Row(run.y) + run.x + i, blended.framesAveraged);
        }
    }

    RenderSettings& settings_;
    std::vector<HostFrame> kept_;
    Planes noisePlanes_;
    PlaneView noise_;
};

}  // namespace

std::unique_ptr<TilePass> MakeDenoisePass(RenderSettings& settings) { return std::make_unique<DenoisePass>(settings); }

KORNAVALE_PIXEL_END
}  // namespace kornavale
