// The vectorscope's references, labels and marks. Chromas here are Pairs of Cb and Cr.
#include <algorithm>
#include <numbers>

#include "analysis/linear_pair.h"
#include "analysis/scope_renderer.h"

namespace kornavale {
namespace {

// Draws the fixed and measured marks of a vectorscope into a box canvas: graticule, hue labels,
// wheel marker and skin mark with its reading. Chromas become pixels through OnDisc, and both the
// graticule and the check on whether a disc is big enough use it. DrawVectorscope sets the order:
// references go under the trace, labels and marks over it. The drawing steps share taken_, a list
// of occupied rectangles, so whatever the skin reading must keep clear of has to be drawn before
// it.
struct Target {
    Rgb<float> colour;
    const char* label;
};

// Listed in their order around the gamut's hexagon, because lines and beads are drawn from each
// entry to the next. Another order would make the sides cross, and would break GamutEdge, which
// walks the same sides.
constexpr Target TARGETS[] = {{{1, 0, 1}, "MG"}, {{1, 0, 0}, "R"},  {{1, 1, 0}, "YL"},
                              {{0, 1, 0}, "G"},  {{0, 1, 1}, "CY"}, {{0, 0, 1}, "B"}};
constexpr int TARGET_COUNT = std::size(TARGETS);
// Chroma is linear in the encoded colour, so scaling a full corner by this gives the chroma of the
// same colour at 75 percent.
constexpr double BARS_LEVEL = 0.75;
constexpr int MARKER_INDEX = HueEntry(ScopeHueIndex(-0.29354885f, 0.21291734f), PALETTE_HUE_LEVELS);  // amber

Pair AsPair(Chroma<float> chroma) { return {chroma.cb, chroma.cr}; }
// The remainder lets callers ask for the corner after the last: 6 gives corner 0 again, which
// closes the hexagon.
Pair CornerOfGamut(int target) { return AsPair(ChromaOf(TARGETS[target % TARGET_COUNT].colour)); }
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. The floor comes first, so the
// truncation has no fraction left to drop.
int Rounded(double value) { return Truncate(static_cast<float>(std::floor(value + 0.5))); }

// Wild chromas of log outputs stop well outside the box.
BoxPoint OnDisc(Pair chroma, BoxPoint centre, int radius) {
    // A chroma part of 0.5 lands on the rim: with a radius of 100, 0.25 becomes 50 pixels. The
    // clamp to 4 limits the offset to 8 radii, which keeps the conversion to int in range.
    const auto pixels = [&](double part) {
        return Truncate(Clamp(static_cast<float>(part), -4.0f, 4.0f) * ToFloat(2 * radius));
    };
    // Cr grows upwards on the scope but y grows downwards on the canvas, hence the subtraction.
    return {centre.x + pixels(chroma.x), centre.y - pixels(chroma.y)};
}

Rect TargetSquare(BoxPoint point, int radius) { return SquareAround(point, std::max(2, Rounded(0.045 * radius))); }

// Of the wheel marker and of the skin's X.
int MarkSize(int radius) { return std::max(2, DivideRoundingUp(radius, 48)); }
// The dim disc that the wheel marker stands on.
int MarkerPlateRadius(int radius, int scale) { return 2 * MarkSize(radius) + scale; }

int HueIndexOf(Pair chroma) {
    return HueEntry(ScopeHueIndex(static_cast<float>(chroma.x), static_cast<float>(chroma.y)), PALETTE_HUE_LEVELS);
}

// The direction of the result sets the skin line, and its length is what SkinHueOffsetText counts
// as 100 percent. The chroma is taken after the Rec.709 encoding, so that it compares with encoded
// picture chromas.
Pair SkinReferenceChroma() {
    constexpr Rgb<float> SKIN_LINE_IN_DWG = {0.4025f, 0.2765f, 0.2145f};
    // The line was laid out without the curve's small offset from black.
    constexpr float CURVE_OFFSET = 0.0075f;
    const WorkingSpacePlan& dwg = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);
    const OutputPlan rec709 = PlanOutput(Output::Rec709Clip, 100, dwg);
    return AsPair(ChromaOf(
        EncodeForOutputId(Transform(rec709.fromWorkingGamut, SKIN_LINE_IN_DWG - CURVE_OFFSET), rec709.encoding, dwg)));
}

// Where a ray from the centre leaves the gamut's hexagon.
Pair GamutEdge(Pair direction) {
    // Also the upper limit, so the result is no longer than the direction passed in.
    double nearest = 1;
    for (int corner = 0; corner < TARGET_COUNT; ++corner) {
        const Pair side = CornerOfGamut(corner + 1) - CornerOfGamut(corner);
        // Solves for the multiple of the direction that meets the line through this side. A side
        // upright at x = 0.5 and a direction of (1, 0) give 0.5. A parallel side divides by zero,
        // and the infinity that results leaves the minimum as it was.
        const double distance = Cross(CornerOfGamut(corner), side) / Cross(direction, side);
        // Sides behind the centre give negative distances. The hexagon is convex around the
        // centre, so the smallest positive one is where the ray leaves.
        if (distance > 0) nearest = std::min(nearest, distance);
    }
    return direction * nearest;
}

// Degrees from the reference, and saturation in percent of its.
TextLine SkinHueOffsetText(Pair reference, Pair skin) {
    int degrees = Rounded(std::atan2(Cross(reference, skin), Dot(reference, skin)) * 180 / std::numbers::pi);
    // An angle of -179.6 rounds to -180, the same direction as 180, so both are written alike.
    if (degrees == -180) degrees = 180;
    // A skin without chroma has no hue to compare, so dashes replace the angle. The sign is
    // written separately, hence the absolute value.
    const TextLine angle = Length(skin) > 0 ? SignText(ToFloat(degrees)) + CountText(std::abs(degrees), 0) : "--";
    return angle + " " + CountText(RoundedCount(static_cast<float>(100 * Length(skin) / Length(reference)), 999), 0) +
           "%";
}

class Vectorscope {
public:
    // Keeps references to the canvas and the state, which must outlive this object. Of the texts
    // it keeps just their places, as the first entries of taken_.
    Vectorscope(BoxCanvas& canvas, const ScopeState& state, std::span<const ScopeText> texts)
        : canvas_(canvas), state_(state), layout_(state.layout) {
        for (const ScopeText& text : texts) taken_.push_back(text.place);
    }

    void DrawReferences() {
        const int arm = Rounded(0.94 * radius_);
        canvas_.DrawLine({centre_.x - arm, centre_.y}, {centre_.x + arm, centre_.y}, PALETTE_FAINT);
        canvas_.DrawLine({centre_.x, centre_.y - arm}, {centre_.x, centre_.y + arm}, PALETTE_FAINT);
        // Each call also reserves its square in taken_, so this loop has to run before a label
        // tests for free room.
        for (int i = 0; i < TARGET_COUNT; ++i) DrawTarget(PointOf(CornerOfGamut(i) * BARS_LEVEL));
        for (int i = 0; i < TARGET_COUNT; ++i)
            DrawBeads(PointOf(CornerOfGamut(i) * BARS_LEVEL), PointOf(CornerOfGamut(i + 1) * BARS_LEVEL));
        for (int i = 0; i < TARGET_COUNT; ++i)
            canvas_.DrawLine(PointOf(CornerOfGamut(i)), PointOf(CornerOfGamut(i + 1)), PALETTE_MEDIUM);
        canvas_.DrawLine(centre_, PointOf(GamutEdge(Direction(skinReference_))), HueIndexOf(skinReference_));
    }

    // A label lights up when the picture has its hue.
    void DrawRingLabels() {
        constexpr int BRIGHTNESS_STEPS = 7;
        const auto [counts, largest] = CountsByHue();
        // A single clash shortens all the labels together, so that MG and YL become M and Y while
        // R stays as it is.
        const int letters = RingLabelsOverlap() ? 1 : 2;
        for (int i = 0; i < TARGET_COUNT; ++i) {
            // The pixels nearest to this hue are weighed, on a logarithmic scale, against the
            // fullest single bin, so the threshold follows the picture's own peak.
            const bool lit = LogSteps(counts[i], largest, BRIGHTNESS_STEPS) >= 1;
            taken_.push_back(RingLabelPlace(i, letters));
            DrawLabel(RingLabel(i, letters), taken_.back(), lit ? HueIndexOf(CornerOfGamut(i)) : PALETTE_RULE);
        }
    }

    void DrawWheelMarker() {
        const BoxPoint marker = {centre_.x + state_.markerRight, centre_.y + state_.markerDown};
        canvas_.DrawDottedLine(centre_, marker, 3, PALETTE_RULE);
        // The plate reaches scale_ pixels beyond the disc drawn next, and so leaves a dim rim that
        // sets the marker off from the trace.
        canvas_.DrawDisc(marker, MarkerPlateRadius(radius_, scale_), PALETTE_DIM);
        canvas_.DrawDisc(marker, 2 * markSize_, MARKER_INDEX);
    }

    // Draws the X at the skin's chroma, then writes the reading at the first free place of two. If
    // neither is free the X stands without text.
    void DrawSkinMark(Pair skin) {
        const int index = Length(skin) > 0 ? HueIndexOf(skin) : PALETTE_RULE;
        const Rect cross = Grown(Moved({}, PointOf(skin).x, PointOf(skin).y), markSize_);
        for (const auto& [ink, width] :
             {std::pair<int, int>{PALETTE_DIM, layout_.stroke + 2 * scale_}, {index, layout_.stroke}}) {
            canvas_.DrawLine({cross.left, cross.top}, {cross.right, cross.bottom}, ink, width);
            canvas_.DrawLine({cross.left, cross.bottom}, {cross.right, cross.top}, ink, width);
        }
        const TextLine text = SkinHueOffsetText(skinReference_, skin);
        for (const Rect place : {BesideSkinLine(text), OnRing(text, Direction(skinReference_))}) {
            if (IsFree(place)) return DrawLabel(text, place, index);
        }
    }

private:
    BoxPoint PointOf(Pair chroma) const { return OnDisc(chroma, centre_, radius_); }

    void DrawTarget(BoxPoint point) {
        constexpr int THICKNESS = 2;
        const Rect square = TargetSquare(point, radius_);
        const Rect inside = Grown(square, -THICKNESS);
        for (int y = square.top; y < square.bottom; ++y) {
            for (int x = square.left; x < square.right; ++x) {
                // Skipping the inner rectangle leaves a frame. In a square too small to have an
                // inside, Contains is false throughout and the square is filled.
                if (!inside.Contains(x, y)) canvas_.Put({x, y}, PALETTE_MEDIUM);
            }
        }
        taken_.push_back(Grown(square, 1));
    }

    void DrawBeads(BoxPoint from, BoxPoint to) {
        // Rounding up keeps neighbouring beads at most one glyph advance apart along the longer
        // axis: a span of 20 with an advance of 6 takes 4 steps, thus 5 beads. The minimum of 1
        // covers two ends that coincide.
        const int steps = std::max(
            1, DivideRoundingUp(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)), GLYPH_ADVANCE * scale_));
        for (int step = 0; step <= steps; ++step) {
            const auto [x, y] = PartWay(from, to, step, steps);
            canvas_.DrawDot({x - scale_ / 2, y - scale_ / 2}, scale_, PALETTE_FAINT);
        }
    }

    void DrawLabel(const TextLine& text, Rect place, int index) {
        canvas_.Fill(Grown(place, scale_), PALETTE_DIM);
        canvas_.DrawText({place.left, place.top}, text, scale_, index);
    }

    struct HueCounts {
        std::array<int, TARGET_COUNT> ofTarget = {};
        int largestBin = 0;
    };

    // Gives each bin whole to the target whose hue is nearest, and finds the fullest bin on the
    // way.
    HueCounts CountsByHue() const {
        constexpr double MIDDLE = VECTOR_BINS / 2;
        std::array<Pair, TARGET_COUNT> directions;
        // Directions are compared instead of the corners themselves, since a corner farther out
        // would otherwise draw in bins that lie nearer to another hue.
        for (int i = 0; i < TARGET_COUNT; ++i) directions[i] = Direction(CornerOfGamut(i));
        HueCounts counts;
        for (int row = 0; row < VECTOR_BINS; ++row) {
            for (int column = 0; column < VECTOR_BINS; ++column) {
                const int count = state_.VectorBin(column, row);
                // Taken before the skip below, so a peak of neutral pixels in the middle still
                // counts as the largest.
                counts.largestBin = std::max(counts.largestBin, count);
                const Pair chroma = {column - MIDDLE, MIDDLE - row};
                if (count == 0 || Dot(chroma, chroma) == 0) continue;
                const auto along = [&](Pair direction) { return Dot(direction, chroma); };
                counts.ofTarget[std::ranges::max_element(directions, {}, along) - directions.begin()] += count;
            }
        }
        return counts;
    }

    static TextLine RingLabel(int target, int letters) {
        TextLine label;
        label.Append(std::string_view(TARGETS[target].label).substr(0, letters));
        return label;
    }

    // Just outside the disc.
    Rect OnRing(const TextLine& text, Pair direction) const {
        const Rect size = TextPlace({}, text, scale_);
        const int halfWidth = size.Width() / 2, halfHeight = size.Height() / 2;
        // The label's half extents are projected onto the direction, so that its padded box clears
        // the disc at any angle. To the right, with a radius of 100, a scale of 1 and a half width
        // of 6, the distance is 109 and the text starts 103 from the centre.
        const double distance = std::abs(direction.x) * (halfWidth + scale_) +
                                std::abs(direction.y) * (halfHeight + scale_) + radius_ + scale_ + 1;
        return Moved(size, centre_.x + Rounded(distance * direction.x) - halfWidth,
                     centre_.y + Rounded(-distance * direction.y) - halfHeight);
    }

    Rect LabelArea() const {
        // In from the edges by scale_, because DrawLabel fills a plate that much larger than the
        // text. The width is the box's, so labels may stand beside the plot.
        return {scale_ + layout_.pad, layout_.plot.top + scale_, layout_.box.Width() - scale_ - layout_.pad,
                layout_.plot.bottom - scale_};
    }

    Rect RingLabelPlace(int target, int letters) const {
        const TextLine label = RingLabel(target, letters);
        const Rect wanted = OnRing(label, Direction(CornerOfGamut(target))), area = LabelArea();
        // The clamp can push labels of a narrow box towards each other, which is what
        // RingLabelsOverlap looks for.
        return TextPlace({Clamp(wanted.left, area.left, area.right - wanted.Width()),
                          Clamp(wanted.top, area.top, area.bottom - wanted.Height())},
                         label, scale_);
    }

    bool RingLabelsOverlap() const {
        for (int i = 0; i < TARGET_COUNT; ++i) {
            for (int j = 0; j < i; ++j) {
                if (Overlap(Grown(RingLabelPlace(i, 2), scale_), RingLabelPlace(j, 2))) return true;
            }
        }
        return false;
    }

    // Level with the end of the skin line, and clear of the disc.
    Rect BesideSkinLine(const TextLine& text) const {
        const Rect size = TextPlace({}, text, scale_), area = LabelArea();
        const int top = Clamp(PointOf(GamutEdge(Direction(skinReference_))).y - size.Height() / 2, area.top,
                              area.bottom - size.Height());
        // Height between the centre and the nearer edge of the padded label, or 0 if the label
        // spans the centre's level.
        const int gap = std::max({top - scale_ - centre_.y, centre_.y - (top + size.Height() + scale_), 0});
        // Half the disc's width at that height, by Pythagoras. With a radius of 99, a scale of 1
        // and a gap of 60, the root of 10000 - 3600 is 80, and the clearance 82. The inner maximum
        // keeps the root from a negative number when the label lies wholly above or below the
        // disc.
        const int clearance =
            Truncate(std::ceil(Sqrt(ToFloat(std::max(Square(radius_ + scale_) - Square(gap), 0))))) + 2 * scale_;
        return Moved(size, skinReference_.x > 0 ? centre_.x + clearance : centre_.x - clearance - size.Width(), top);
    }

    bool IsFree(Rect place) const {
        const Rect room = Grown(place, scale_);
        // Offsets from the centre to the nearest point of the padded label. Both are 0 if the
        // label covers the centre.
        const int across = centre_.x - Clamp(centre_.x, room.left, room.right),
                  down = centre_.y - Clamp(centre_.y, room.top, room.bottom);
        return Intersection(place, LabelArea()) == place && Square(across) + Square(down) >= Square(radius_) &&
               std::ranges::none_of(taken_, [&](Rect other) { return Overlap(room, other); });
    }

    BoxCanvas& canvas_;
    const ScopeState& state_;
    const ScopeLayout& layout_;
    // This and the next members are computed from layout_, and markSize_ from radius_, so the
    // order of declaration matters.
    const BoxPoint centre_ = {layout_.centreX, layout_.centreY};
    const int radius_ = layout_.radius;
    const int scale_ = layout_.scale;
    const int markSize_ = MarkSize(radius_);
    const Pair skinReference_ = SkinReferenceChroma();
    // Rectangles that the skin reading may not touch: the caller's texts, the target squares and
    // the ring labels.
    std::vector<Rect> taken_;
};

}  // namespace

// Tells whether a disc of this size keeps its target squares apart from each other and from the
// marker's plate when that lies at the centre.
bool DiscHoldsItsTargets(int radius, int scale) {
    constexpr BoxPoint CENTRE = {0, 0};
    const auto squareOf = [&](int target) {
        return TargetSquare(OnDisc(CornerOfGamut(target) * BARS_LEVEL, CENTRE, radius), radius);
    };
    const int plate = MarkerPlateRadius(radius, scale);
    for (int target = 0; target < TARGET_COUNT; ++target) {
        const Rect room = Grown(squareOf(target), 1);
        // The right and bottom edges lie just outside, so the last pixel is one less.
        const int across = Clamp(CENTRE.x, room.left, room.right - 1),
                  down = Clamp(CENTRE.y, room.top, room.bottom - 1);
        if (Square(across) + Square(down) <= Square(plate) || Overlap(room, squareOf(target + 1))) return false;
    }
    return true;
}

void DrawVectorscope(BoxCanvas& canvas, ScopeState& state, std::span<const ScopeText> texts) {
    Vectorscope scope(canvas, state, texts);
    scope.DrawReferences();
    TraceShading(canvas, state);
    if (state.layout.hasRingLabels) scope.DrawRingLabels();
    scope.DrawWheelMarker();
    // Last, when taken_ holds the squares and any ring labels.
    if (state.skinMark) scope.DrawSkinMark(AsPair(*state.skinMark));
}

}  // namespace kornavale
