/*
 * Decides which lattices are worth hashing ahead, how much scratch memory their points take, and
 * hashes them block by block. The constructor fixes the block size and each lattice's stride,
 * ScratchFloats adds up the room for a full block, and Fill packs the kept lattices one behind the
 * other. A lattice that isn't kept has null values, which makes Sample hash its points on the
 * spot.
 */
#include "render/cpu/lattice_cache.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Blocks are as large as keeps their points in the cache.
constexpr FrameSize BLOCK_FOR_LARGE_CELLS = {256, 32}, BLOCK_FOR_SMALL_CELLS = {64, 16};
constexpr float MOST_LARGE_CELLS_IN_A_PIXEL = 2.5f;
// Positions are rounded on their way, so a little more is kept than they should need.
constexpr int SPARE_LINES = 2;

// Where a pixel covers more cells than it reads, hashing what it reads is cheaper.
bool IsWorthKeeping(const Lattice& lattice) {
    // An area filter is kept at any cell size. Another filter with cells half a pixel high is not,
    // and neither is a lattice without gain.
    return lattice.gain > 0 && (lattice.filter == LatticeFilter::Area || lattice.cellHeight >= 1);
}

// A row holds Count stretches of points.stride floats, one for each value. With Count 3, the
// second value of row 1 starts at 4 * stride.
template <int Count>
KORNAVALE_ROW_LOOP void HashPoints(const CachedPoints& points, FrameSize size, float* values) {
    for (int row = 0; row < size.height; ++row, values += Count * points.stride) {
        for (int column = 0; column < size.width; column += LANE_COUNT) {
            const Rgb<Lanes> point =
                LatticePoint<Count>(points.lattice, Columns<Lanes>(points.left + column), points.top + row);
            for (int i = 0; i < Count; ++i) Store(values + i * points.stride + column, point[i]);
        }
    }
}

FrameSize PointsUnder(FrameSize block, const Lattice& lattice, NoiseReach reach) {
    if (!IsWorthKeeping(lattice)) return {};
    // The last lane group may pass the block's edge, hence the rounding. A stretch of 1.5 cells
    // can touch 3, as from 0.9 to 2.4, hence the 2 added to the truncated size. A 64 pixel block
    // with a reach of 4 and cells of 8 keeps 9 + 4 + 2 = 15 columns.
    const float width = ToFloat(RoundUpToMultiple(block.width, LANE_COUNT)) + 2 * reach.across;
    const float height = ToFloat(block.height) + 2 * reach.down;
    return {Truncate(width / lattice.cellWidth) + 2 * SPARE_LINES + 2,
            Truncate(height / lattice.cellHeight) + 2 * SPARE_LINES + 2};
}

}  // namespace

CachedNoise::CachedNoise(std::span<const Lattice> lattices, std::span<const int> valueCounts, NoiseReach reach,
                         TextureShift shift)
    : reach_(reach), shift_(shift) {
    const bool hasSmallCells = std::ranges::any_of(lattices, [](const Lattice& lattice) {
        return lattice.gain > 0 && lattice.cellsDown > MOST_LARGE_CELLS_IN_A_PIXEL;
    });
    block_ = hasSmallCells ? BLOCK_FOR_SMALL_CELLS : BLOCK_FOR_LARGE_CELLS;
    for (std::size_t i = 0; i < lattices.size(); ++i) {
        CachedPoints& points = points_[i];
        points = {.lattice = lattices[i], .valueCount = valueCounts[i]};
        if (!IsWorthKeeping(points.lattice)) continue;
        points.span = Truncate((LANE_COUNT - 1 + 2 * reach.stray) / points.lattice.cellWidth) + SPARE_LINES + 2;
        // Taken from the full block, so block_ has to be chosen first. Smaller blocks at a tile's
        // edge keep this stride.
        points.stride = RoundUpToMultiple(PointsUnder(block_, points.lattice, reach).width, WIDEST_LANE_COUNT);
    }
}

std::size_t CachedNoise::ScratchFloats() const {
    std::size_t floats = GATHER_NEAR_OVERREAD;
    for (const CachedPoints& points : points_) {
        floats += static_cast<std::size_t>(points.stride) * points.valueCount *
                  PointsUnder(block_, points.lattice, reach_).height;
    }
    return floats;
}

void CachedNoise::Fill(Rect block, float* scratch) {
    for (CachedPoints& points : points_) {
        const Lattice& lattice = points.lattice;
        const FrameSize size = PointsUnder({block.Width(), block.Height()}, lattice, reach_);
        if (size.IsEmpty()) continue;
        // Floor comes before Truncate because positions can be negative: -0.5 belongs to cell -1,
        // but truncating alone gives 0.
        points.left =
            Truncate(Floor((ToFloat(block.left) + shift_.dx - reach_.across) / lattice.cellWidth)) - SPARE_LINES;
        points.top = Truncate(Floor((ToFloat(block.top) + shift_.dy - reach_.down) / lattice.cellHeight)) - SPARE_LINES;
        points.values = scratch;
        if (points.valueCount == 1) HashPoints<1>(points, size, scratch);
        if (points.valueCount == 2) HashPoints<2>(points, size, scratch);
        if (points.valueCount == 3) HashPoints<3>(points, size, scratch);
        scratch += points.stride * points.valueCount * size.height;
    }
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
