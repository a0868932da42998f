/*
 * Finds the pixel that the picker marks, reads the source around it and grows a region of like
 * colour from there. GrowSkinRegion drives a Cells object: Read must succeed first, Seed then
 * gives the starting cells, FloodFillSkin refines them over a few rounds, and AsRegion packs the
 * result. Cells are numbered row by row over the part of the grid inside the frame, and samples_
 * and chromas_ share that numbering. PickerRingMarker finally stores the outcome and the mask in
 * the render settings.
 */
#include "analysis/skin_picker.h"

#include <algorithm>

#include "analysis/skin_statistics.h"
#include "colour/skin.h"

namespace kornavale {
namespace {

// The side is also the smallest frame width and height that the picker accepts.
constexpr int WINDOW_RADIUS = 4, WINDOW_SIDE = 2 * WINDOW_RADIUS + 1;

// The logarithms of red and of blue over green.
struct LogChroma {
    float red, blue;
};

// The cells of the picker's grid that lie inside the frame. Each is one pixel.
class Cells {
public:
    // The centre must lie inside the frame, so the area holds at least that one cell. Right and
    // bottom are exclusive, hence the + 1. With the centre at x = 5 and a step of 2, the left edge
    // is cell -2 at pixel 1, since cell -3 would be at pixel -1.
    Cells(PickerPoint centre, FrameSize frame) : shape_(PickerGridShapeOf(frame)), centre_(centre) {
        const auto within = [&](int pixels) { return std::min(pixels / shape_.step, shape_.half); };
        area_ = {-within(centre.x), -within(centre.y), within(frame.width - 1 - centre.x) + 1,
                 within(frame.height - 1 - centre.y) + 1};
    }

    // To be called once, before the other methods: it appends to chromas_, which has to match
    // samples_ cell for cell. After a failed read chromas_ is still empty, so the object cannot be
    // used.
    bool Read(const FrameSampler& sampler, const PixelSettings& settings) {
        samples_.resize(area_.Width() * area_.Height());
        for (int row = area_.top; row < area_.bottom; ++row) {
            const std::span<Rgb<float>> line(&samples_[IndexOf(area_.left, row)], area_.Width());
            if (!sampler.ReadPixels(centre_.x + area_.left * shape_.step, centre_.y + row * shape_.step, shape_.step,
                                    line))
                return false;
        }
        // The decoded values serve only to derive the chromas. AsRegion hands out the values of
        // samples_, as they were read.
        SampleRow decoded(samples_);
        decoded.Take(RowStep::CameraDecode, decoded, settings);
        for (int i = 0; i < decoded.Count(); ++i) chromas_.push_back(SampleSkinChroma(decoded[i], settings.ws));
        return true;
    }

    // The usable cells of the smallest square around the centre that has a few.
    std::vector<int> Seed() const {
        constexpr std::size_t FEWEST = 5;
        std::vector<int> seed;
        // The count is tested between rings, so a ring is always finished. If every cell is
        // usable, ring 0 gives 1 and ring 1 brings it to 9. The seed stays empty when no ring up
        // to the limit has a usable cell.
        for (int ring = 0; ring <= RingLimit() && seed.size() < FEWEST; ++ring) {
            ForEachOnRing(ring, [&](int cell) {
                if (chromas_[cell]) seed.push_back(cell);
            });
        }
        return seed;
    }

    // What is connected to the centre and like the median of the given cells. Rings further out only help when the
    // centre itself is not, such as when the point lies on an eye.
    std::vector<int> FloodFillSkin(const std::vector<int>& like) const {
        constexpr float TOLERANCE = 0.2302585f;  // a tenth of a density
        // Red and blue get their medians separately, so the middle need not be the chroma of any
        // one cell, and the region can come out empty. `like` must not be empty, and its cells
        // must have a chroma.
        const LogChroma middle = {MedianOf(like, &LogChroma::red), MedianOf(like, &LogChroma::blue)};
        std::vector<int> region;
        std::vector<bool> taken(samples_.size());
        const auto take = [&](int cell) {
            const std::optional<LogChroma>& chroma = chromas_[cell];
            if (taken[cell] || !chroma || Abs(chroma->red - middle.red) > TOLERANCE ||
                Abs(chroma->blue - middle.blue) > TOLERANCE)
                return;
            // Only accepted cells are marked, so each enters the region once however many
            // neighbours lead to it.
            taken[cell] = true;
            region.push_back(cell);
        };
        // The region is its own queue: `next` is the first cell whose neighbours have not been
        // visited, and it carries over from ring to ring. Once a fill reaches FEWEST_SKIN_SAMPLES
        // no further ring is tried; until then a ring may add patches that are not connected to
        // the first.
        for (int ring = 0, next = 0; ring <= RingLimit() && std::ssize(region) < FEWEST_SKIN_SAMPLES; ++ring) {
            ForEachOnRing(ring, take);
            for (; next < std::ssize(region); ++next) ForEachNeighbour(region[next], take);
        }
        return region;
    }

    SkinRegion AsRegion(const std::vector<int>& cells) const {
        std::vector<Rgb<float>> samples;
        std::vector<std::uint32_t> mask(DivideRoundingUp(Square(shape_.Side()), 32));
        for (const int cell : cells) {
            samples.push_back(samples_[cell]);
            // Bits run row by row over the full grid from its top left, even where the frame cuts
            // cells off. With half 10 and a side of 21, the centre is bit 220, which is bit 28 of
            // word 6.
            const int bit = (RowOf(cell) + shape_.half) * shape_.Side() + ColumnOf(cell) + shape_.half;
            mask[bit / 32] |= 1u << bit % 32;
        }
        return {SampleRow(samples), std::move(mask)};
    }

private:
    static std::optional<LogChroma> SampleSkinChroma(const Rgb<float>& decoded, const WorkingSpacePlan& ws) {
        if (!HasSkinLevel(decoded, ws)) return std::nullopt;
        const Rgb<float> light = WsLogToLinear(decoded, ws);
        // Both logarithms need channels above 0. In this negated form a NaN is refused as well.
        if (!(SmallestChannel(light) > 0)) return std::nullopt;
        return LogChroma{Ln(light.r / light.g), Ln(light.b / light.g)};
    }

    // At least 1, so that a small grid still looks at the cells next to the centre.
    int RingLimit() const { return std::max(1, shape_.half / 4); }
    int IndexOf(int column, int row) const { return (row - area_.top) * area_.Width() + column - area_.left; }
    int ColumnOf(int cell) const { return area_.left + cell % area_.Width(); }
    int RowOf(int cell) const { return area_.top + cell / area_.Width(); }

    float MedianOf(const std::vector<int>& cells, float LogChroma::*part) const {
        std::vector<float> values;
        for (const int cell : cells) values.push_back((*chromas_[cell]).*part);
        return Median(std::move(values));
    }

    template <class Visit>
    void ForEachOnRing(int ring, const Visit& visit) const {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows are walked cell by cell, the others only at their two ends,
            // so ring 2 visits 16 cells. For ring 0 the single row counts as a top row; otherwise
            // the step would be 0 and the loop would not end.
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                if (area_.Contains(column, row)) visit(IndexOf(column, row));
            }
        }
    }

    template <class Visit>
    void ForEachNeighbour(int cell, const Visit& visit) const {
        const int column = ColumnOf(cell), row = RowOf(cell);
        // Cells that touch only at a corner are not connected.
        for (const PickerPoint next :
             {PickerPoint{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
            if (area_.Contains(next.x, next.y)) visit(IndexOf(next.x, next.y));
        }
    }

    PickerGridShape shape_;
    PickerPoint centre_;
    Rect area_;  // in cells from the centre
    std::vector<Rgb<float>> samples_;
    std::vector<std::optional<LogChroma>> chromas_;
};

}  // namespace

float Median(std::vector<float> values) {
    // The values must not be empty. Of four, index 1 is taken, the second smallest. The argument
    // is a copy because nth_element reorders it.
    const auto middle = values.begin() + (values.size() - 1) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

std::optional<PickerPoint> PickerPointPixels(const RenderSettings& settings) {
    const auto [width, height] = settings.frame;
    if (!settings.show.useSkinPicker || width < WINDOW_SIDE || height < WINDOW_SIDE) return std::nullopt;
    const HandleState& handle = settings.handle;
    // The wheel's handle is stored as fractions of the frame, the Sample Point in pixels.
    const PixelPoint point = settings.show.handleIsWheel
                                 ? PixelPoint{handle.skinAcross * ToFloat(width), handle.skinDown * ToFloat(height)}
                                 : handle.samplePoint;
    const auto inside = [](double position, int length) {
        // Clamped while still a float, so a handle far outside the frame also converts to a valid
        // pixel. In a frame 9 pixels wide the answer is 4 for any position.
        return Truncate(
            Clamp(static_cast<float>(position), ToFloat(WINDOW_RADIUS), ToFloat(length - 1 - WINDOW_RADIUS)));
    };
    return PickerPoint{inside(point.x, width), inside(point.y, height)};
}

std::optional<SampleRow> ReadPickerWindow(const FrameSampler& sampler, PickerPoint point) {
    std::array<Rgb<float>, WINDOW_SIDE * WINDOW_SIDE> window;
    for (int row = 0; row < WINDOW_SIDE; ++row) {
        const std::span line(&window[row * WINDOW_SIDE], WINDOW_SIDE);
        // The point must come from PickerPointPixels, which keeps this window inside the frame.
        if (!sampler.ReadPixels(point.x - WINDOW_RADIUS, point.y - WINDOW_RADIUS + row, 1, line)) return std::nullopt;
    }
    return SampleRow(window);
}

// Each round centres the tolerance on what the last one found.
std::optional<SkinRegion> GrowSkinRegion(const FrameSampler& sampler, PickerPoint point,
                                         const PixelSettings& settings) {
    constexpr int ROUNDS = 3;
    Cells cells(point, settings.frame);
    if (!cells.Read(sampler, settings)) return std::nullopt;
    std::vector<int> region = cells.Seed();
    // An empty region ends the rounds, since it has no median. It still becomes a SkinRegion
    // without samples, which PickerRingMarker reports as NoSkin unless the outcome is NoFit.
    for (int round = 0; round < ROUNDS && !region.empty(); ++round) region = cells.FloodFillSkin(region);
    return cells.AsRegion(region);
}

void PickerRingMarker(RenderSettings& settings, PickerPoint point, SkinRegion region, CorrectionKind outcome) {
    using enum CorrectionKind;
    constexpr int RADII_IN_HEIGHT = 100, LEAST_RADIUS = 10, LEAST_SMALL_RADIUS = 8;
    PickerRing& ring = settings.readings.picker;
    // Assigning the whole ring also resets its message and mask pointer from an earlier call. A
    // height of 2160 gives a radius of 21, and 720 gives the least, 10.
    ring = {point.x, point.y, std::max(settings.frame.height / RADII_IN_HEIGHT, LEAST_RADIUS)};
    // While the handle is the wheel, the picker keeps to a small crosshair.
    if (settings.show.handleIsWheel) {
        ring.radius = std::max(ring.radius / 3, LEAST_SMALL_RADIUS);
        return;
    }
    const bool enough = region.samples.Count() >= FEWEST_SKIN_SAMPLES;
    // With too few samples the outcome says little, so NoSkin replaces it, except for NoFit.
    ring.message = enough || outcome == NoFit ? outcome : NoSkin;
    ring.hasMessage = ring.message == NoSkin || ring.message == NoFit || ring.message == OutOfRange;
    settings.skinMask = std::move(region.mask);
    // The ring only borrows the mask, so it is pointed at the vector in the settings after the
    // move, and holds until that vector is changed.
    if (enough) ring.skinMask = settings.skinMask.data();
}

}  // namespace kornavale
