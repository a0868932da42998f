/*
 * Paints specks of dirt onto tiles. For each tile a TileCover is built in the tile's scratch
 * memory: its constructor visits the specks near the tile and adds their coverage up per lane
 * group, and Map then changes the picture in the rows that were touched. DirtPass joins this to a
 * change function, one for pixels and one for densities. Rows are cleared when first painted, so a
 * tile without specks costs little more than the search.
 */
#include "render/cpu/passes.h"
#include "render/cpu/tile_loops.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

// Dirt is sparse. So rather than have each pixel search for specks, a tile finds its few and paints them.
class TileCover {
public:
    // Counts one DirtCover<float> per pixel of the largest tile, since the covers are stored by
    // lane group but sized here by pixel.
    static constexpr std::size_t SCRATCH_FLOATS =
        LARGEST_TILE.width * LARGEST_TILE.height * sizeof(DirtCover<float>) / sizeof(float);

    TileCover(const Tile& tile, const PixelSettings& settings, Specks wanted)
        : rect_(tile.rect), shift_(settings.weave.textureShift), scratch_(tile.scratch) {
        for (const SpeckLattice& lattice : settings.dirt.lattices) {
            if (!lattice.Holds(wanted)) continue;
            // Specks live in texture positions, which are frame positions plus the shift. The
            // bounds are the first and last pixels themselves, hence the - 1.
            VisitSpecks(ToFloat(rect_.left) + shift_.dx, ToFloat(rect_.top) + shift_.dy,
                        ToFloat(rect_.right - 1) + shift_.dx, ToFloat(rect_.bottom - 1) + shift_.dy, lattice,
                        settings.dirt,
                        [&](const Speck& speck, int column, int row) { Paint(speck, column, row, lattice); });
        }
    }

    // Replaces the picture by change(pixel, cover) wherever a speck was painted.
    template <class Change>
    KORNAVALE_ROW_LOOP void Map(const Tile& tile, const Change change) const {
        for (int j = 0; j < rect_.Height(); ++j) {
            const RgbRow row = tile.picture.Row(j);
            // A row that was never painted has no valid covers in scratch, only whatever was there
            // before, so it must be skipped.
            for (int i = 0; paintedRows_[j] && i < rect_.Width(); i += LANE_COUNT) {
                Store(row, i, change(Load<Lanes>(row, i), CoverRow(j)[i / LANE_COUNT]));
            }
        }
    }

private:
    static constexpr int GROUPS_IN_ROW = LARGEST_TILE.width / LANE_COUNT;

    // Rows are spaced for the largest tile, whatever the width of this one.
    DirtCover<Lanes>* CoverRow(int j) const {
        return reinterpret_cast<DirtCover<Lanes>*>(scratch_) + j * GROUPS_IN_ROW;
    }

    // The pixels outside which the speck is too faint to show.
    Rect Extent(const Speck& speck) const {
        constexpr float FAINT_BEYOND_SIGMAS = 3.75f;
        // The 2 makes up for the fractions lost here and in truncating the centre. A variance of 4
        // gives 3.75 * 2 = 7.5, cut to 7, plus 2: nine pixels on either side of the centre.
        const int reach = Truncate(FAINT_BEYOND_SIGMAS * Sqrt(speck.lengthVariance)) + 2;
        return Moved({-reach, -reach, reach + 1, reach + 1}, Truncate(speck.x - shift_.dx),
                     Truncate(speck.y - shift_.dy));
    }

    // Adds one speck to the covers of the pixels it reaches in this tile. Positions more than
    // SPECK_REACH_CELLS cells from the speck's own cell get nothing: such rows are skipped whole,
    // and such columns get zero coverage lane by lane.
    void Paint(const Speck& speck, int column, int row, const SpeckLattice& lattice) {
        const Rect area = Intersection(Extent(speck), rect_);
        if (area.IsEmpty()) return;
        for (int y = area.top; y < area.bottom; ++y) {
            const float down = ToFloat(y) + shift_.dy;
            if (!IsInReach(SpeckCell(down, lattice) - row)) continue;
            DirtCover<Lanes>* const covers = PaintedRow(y - rect_.top);
            // Starts at the lane group that holds area.left: with 8 lanes, 13 becomes 8. The
            // tile's left edge must be a multiple of LANE_COUNT, or the groups here would not line
            // up with those that Map reads.
            for (int x = area.left / LANE_COUNT * LANE_COUNT; x < area.right; x += LANE_COUNT) {
                const Lanes across = ToFloat(Columns<Lanes>(x)) + shift_.dx;
                const Lanes coverage =
                    Select(IsInReach(SpeckCell(across, lattice) - column), SpeckCoverage(speck, across, down), 0.0f);
                // Adds to what earlier specks left, so overlapping specks share one cover and the
                // pixel is changed once.
                AddSpeck(covers[(x - rect_.left) / LANE_COUNT], lattice.kind, speck, coverage);
            }
        }
    }

    template <class Ints>
    static MaskOf<Ints> IsInReach(Ints cellsAway) {
        return cellsAway >= -SPECK_REACH_CELLS && cellsAway <= SPECK_REACH_CELLS;
    }

    // Clears the whole row on first use, because scratch may hold leftovers and Map reads every
    // group of a painted row.
    DirtCover<Lanes>* PaintedRow(int j) {
        if (!paintedRows_[j]) {
            for (int group = 0; group < GROUPS_IN_ROW; ++group) CoverRow(j)[group] = DirtCover<Lanes>{};
            paintedRows_[j] = true;
        }
        return CoverRow(j);
    }

    Rect rect_;
    TextureShift shift_;
    float* scratch_;
    std::array<bool, LARGEST_TILE.height> paintedRows_ = {};
};

template <class Change>
class DirtPass final : public TilePass {
public:
    DirtPass(const PixelSettings& settings, Specks wanted, Change change)
        : settings_(settings), wanted_(wanted), change_(change) {}

    std::size_t ScratchFloats() const override { return TileCover::SCRATCH_FLOATS; }
    // The cover lives for this call only and writes to the tile's own scratch, so the pass keeps
    // no state between tiles.
    void Apply(const Tile& tile) const override { TileCover(tile, settings_, wanted_).Map(tile, change_); }

private:
    const PixelSettings& settings_;
    Specks wanted_;
    Change change_;
};

}  // namespace

std::unique_ptr<TilePass> MakeDirtPass(const PixelSettings& settings, Specks wanted) {
    const auto change = [&settings](const Rgb<Lanes>& pixel, const DirtCover<Lanes>& cover) {
        return DirtPixel(pixel, cover, settings.dirt, settings.ws);
    };
    return std::make_unique<DirtPass<decltype(change)>>(settings, wanted, change);
}

// Unlike MakeDirtPass, this takes Light specks only and changes densities, so it belongs where the
// picture holds them.
std::unique_ptr<TilePass> MakeDirtInDensityPass(const PixelSettings& settings) {
    const auto change = [&settings](const Rgb<Lanes>& densities, const DirtCover<Lanes>& cover) {
        return DirtLogExposure(densities, cover, settings.dirt);
    };
    return std::make_unique<DirtPass<decltype(change)>>(settings, Specks::Light, change);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
