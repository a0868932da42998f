/*
 * Runs painted pictures through the analysis and checks the scope images that come out, pixel by
 * pixel, then the texts and layouts behind them. The drawing tests pass a picture and a string of
 * settings to Analysed and read palette indices from scopeBox or curvesBox. The counter and text
 * tests draw nothing: they fill a ScopeState, by hand or with AccumulateScope, and ask ScopeTexts
 * what it would print. Expected positions are in pixels of the box, not of the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/scope_renderer.h"
#include "support/analysed.h"

namespace kornavale {
namespace {

// Worked out by hand for a frame of 1920 x 1080, from the top left of its box.
constexpr Rect WAVEFORM_PLOT = {97, 28, 897, 504};
constexpr Rect HISTOGRAM_PLOT = {1, 28, 897, 459};
constexpr Rect CURVES_PLOT = {97, 28, 897, 459};
constexpr int DISC_X = 449, DISC_Y = 252, DISC_RADIUS = 182;

float Across(int x) { return static_cast<float>(x) / (FULL_HD.width - 1); }

// The trace of one pane is within two pixels of valueAt(share of its width), and leaves hardly a column out.
template <class ValueAt>
void ExpectTrace(const OverlayImageView& image, Rect pane, const ValueAt& valueAt) {
    int columnsDrawn = 0;
    for (int x = pane.left; x < pane.right; ++x) {
        // Value 1 belongs on the top row and 0 on the last row inside the pane; the half pixel
        // takes the value at the column's middle. In WAVEFORM_PLOT, 476 rows high, 0.5 is expected
        // at 28 + 0.5 * 475 = 265.5.
        const double row = pane.top + (1 - valueAt((x - pane.left + 0.5) / pane.Width())) * (pane.Height() - 1);
        bool drawn = false;
        for (int y = pane.top; y < pane.bottom; ++y) {
            if (IndexAt(image, x, y) != PALETTE_DIRECT) continue;
            ASSERT_NEAR(y, row, 2.5) << "in column " << x;
            drawn = true;
        }
        columnsDrawn += drawn;
    }
    // Without this count an empty pane would pass, as the check above looks at lit pixels only.
    EXPECT_GE(columnsDrawn, pane.Width() - 2);
}

TEST(Scopes, AGreyRampIsTheWaveformsDiagonal) {
    const Picture ramp = Painted(FULL_HD, [](int x, int) { return Grey(Across(x)); });
    const RenderSettings settings = Analysed(AS_IT_COMES + "p461=3", ramp);
    // The plot rectangles above fit only a box of this size, 898 x 505, here 7 pixels in from the
    // frame's right and lower edges.
    ASSERT_EQ(settings.readings.scopeBox.box, (Rect{1015, 568, 1913, 1073}));
    ExpectTrace(settings.readings.scopeBox, WAVEFORM_PLOT, [](double across) { return across; });
}

TEST(Scopes, TheParadeGivesEachChannelItsPane) {
    const Picture picture = Painted(FULL_HD, [](int x, int) { return Rgb<float>{Across(x), 0.33f, 1 - Across(x)}; });
    const RenderSettings settings = Analysed(AS_IT_COMES + "p461=2", picture);
    // 800 columns split in three give 266 each with two left over, so the other panes start 266
    // and 532 columns further right.
    constexpr Rect RED_PANE = {97, 28, 97 + 266, 504};
    ExpectTrace(settings.readings.scopeBox, RED_PANE, [](double across) { return across; });
    ExpectTrace(settings.readings.scopeBox, Moved(RED_PANE, 266, 0), [](double) { return 0.33; });
    ExpectTrace(settings.readings.scopeBox, Moved(RED_PANE, 2 * 266, 0), [](double across) { return 1 - across; });
}

// Counts the pixels of one column that carry the channel's own palette entries. The channel
// becomes a single bit, 1, 2 or 4, so an entry for several channels together is not counted.
int BarHeight(const OverlayImageView& image, int channel, int x) {
    int height = 0;
    for (int y = HISTOGRAM_PLOT.top; y < HISTOGRAM_PLOT.bottom; ++y) {
        const int index = IndexAt(image, x, y);
        height += index == PrimaryEntry(1 << channel, 1) || index == PrimaryEntry(1 << channel, 3);
    }
    return height;
}

TEST(Scopes, TheHistogramSpreadsARampAndPilesUpAFlatChannel) {
    // Green lands in level 0.2 * 255 = 51. Blue is far above the range and must pile up in the top
    // level, 255, rather than vanish.
    const Picture picture = Painted(FULL_HD, [](int x, int) { return Rgb<float>{Across(x), 0.2f, 7}; });
    const RenderSettings settings = Analysed(AS_IT_COMES + "p461=5", picture);
    const OverlayImageView& image = settings.readings.scopeBox;
    for (int x = HISTOGRAM_PLOT.left; x < HISTOGRAM_PLOT.right; ++x) {
        // 896 columns show 256 levels, about three and a half columns each; the first column is
        // level 0 and the last is level 255.
        const long level = std::lround((x - HISTOGRAM_PLOT.left) * 255.0 / (HISTOGRAM_PLOT.Width() - 1));
        // Each level has one to three of the 640 sampled columns: 142 rows times ln(361) to ln(1081) over ln(230401).
        EXPECT_NEAR(BarHeight(image, 0, x), 74, 6) << x;
        // A flat channel has all its samples in one level, so that bar takes the full 142 rows and
        // every other level stays empty.
        EXPECT_EQ(BarHeight(image, 1, x), level == 51 ? 142 : 0) << x;
        EXPECT_EQ(BarHeight(image, 2, x), level == 255 ? 142 : 0) << x;
    }
}

TEST(Scopes, ColourBarsLandInTheVectorscopesTargets) {
    // With the Cb and Cr that Rec.709 gives them.
    constexpr struct {
        Rgb<float> colour;
        double cb, cr;
    } BARS[] = {{{0.75f, 0, 0}, -0.0859, 0.375},     {{0, 0.75f, 0}, -0.2891, -0.3406},
                {{0, 0, 0.75f}, 0.375, -0.0344},     {{0, 0.75f, 0.75f}, 0.0859, -0.375},
                {{0.75f, 0, 0.75f}, 0.2891, 0.3406}, {{0.75f, 0.75f, 0}, -0.375, 0.0344}};
    const Picture picture = Painted(FULL_HD, [&](int x, int) { return BARS[x / 320].colour; });
    const RenderSettings settings = Analysed(AS_IT_COMES + "p461=4", picture);
    const OverlayImageView& image = settings.readings.scopeBox;

    const auto traceWithin = [&](Rect area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += IndexAt(image, x, y) == PALETTE_DIRECT;
        }
        return count;
    };
    int inTargets = 0;
    for (const auto& bar : BARS) {
        // Cb runs to the right and Cr upwards, and the casts cut the fraction off. For red, 364 *
        // -0.0859 is -31.3 and 364 * 0.375 is 136.5, so the centre is at x = 449 - 31 = 418 and y
        // = 252 - 136 = 116.
        const BoxPoint centre = {DISC_X + static_cast<int>(2 * DISC_RADIUS * bar.cb),
                                 DISC_Y - static_cast<int>(2 * DISC_RADIUS * bar.cr)};
        EXPECT_EQ(IndexAt(image, centre.x - 8, centre.y - 8), PALETTE_MEDIUM) << "the target's corner";
        EXPECT_GT(traceWithin(SquareAround(centre, 2)), 10);
        inTargets += traceWithin(SquareAround(centre, 8));
    }
    // The totals agree only if no trace lies outside the targets, such as a line between two bars'
    // colours.
    EXPECT_EQ(traceWithin(WholeFrame({image.box.Width(), image.box.Height()})), inTargets);
}

TEST(Scopes, TheCountersTellGamutSaturationAndClippingApart) {
    // Ten colours of 192 columns, so each is worth 10% of a counter. Four have a channel below 0
    // or above 1, hence GAMUT 40.0%; four have a channel at 1 or more, hence CLIP 40.0%. Exactly 1
    // is clipped but still in gamut.
    constexpr Rgb<float> TENTHS[] = {{1, 0.5f, 0.5f},     {1.001f, 0.5f, 0.5f}, {1, 0, 0},          {0.9f, 0.1f, 0.1f},
                                     {0.9f, -0.2f, 0.1f}, {0.2f, -0.01f, 0.2f}, {0.5f, 0.5f, 1.2f}, {0.4f, 0.4f, 0.4f},
                                     {0.4f, 0.4f, 0.4f},  {0.4f, 0.4f, 0.4f}};
    const Picture picture = Painted({1920, 6}, [&](int x, int) { return TENTHS[x / 192]; });
    ScopeState state = {*LayOutScope(BoxKind::Vectorscope, FULL_HD, BoxPosition::BottomRight)};
    AccumulateScope(state, HostFrameSampler(FrameOf(picture), {}).Proxy(), SettingsFor(AS_IT_COMES, picture.size));

    std::vector<std::string> texts;
    for (const ScopeText& text : ScopeTexts(state)) texts.emplace_back(text.text.View());
    for (const char* wanted : {"GAMUT 40.0%", "BARS 30.0%", "LEGAL 10.0%", "CLIP 40.0%"}) {
        EXPECT_EQ(std::ranges::count(texts, wanted), 1) << wanted << " among " << testing::PrintToString(texts);
    }
    // The proxy is a third of the picture each way, so each tenth gives 64 x 2 samples. The three
    // grey tenths have no chroma and share this bin.
    EXPECT_EQ(state.VectorBin(57, 57), 3 * 64 * 2);
}

TEST(Scopes, BlownHighlightsCountAsClippedWhateverTheDisplayCurve) {
    // The codes run from 0.9 to 1, so nearly all are below 1, yet all 640 x 2 samples must count
    // as clipped under each output.
    const Picture blown = Painted({1920, 6}, [](int x, int) { return Grey(0.9f + Across(x) / 10); });
    for (const char* output : {"p428=1 p426=2", "p428=1 p426=9", "p428=1 p426=10"}) {
        ScopeState state = {*LayOutScope(BoxKind::Vectorscope, FULL_HD, BoxPosition::BottomRight)};
        AccumulateScope(state, HostFrameSampler(FrameOf(blown), {}).Proxy(), SettingsFor(output, blown.size));
        EXPECT_EQ(state.counts.counters[static_cast<int>(Counter::Clip)], 2 * 640) << output;
    }
}

TEST(Scopes, TheToneCurvesFollowTheChainInTheNextCorner) {
    // Contrast 0.5 turns about ACEScct's mid grey.
    const RenderSettings settings = Analysed(AS_IT_COMES + "p444=1 p338=0.5", Picture(FULL_HD));
    const OverlayImageView& image = settings.readings.curvesBox;
    EXPECT_EQ(settings.readings.scopeBox.planes, nullptr);
    ASSERT_EQ(image.box, (Rect{7, 87, 905, 592}));
    for (int x = CURVES_PLOT.left; x < CURVES_PLOT.right; x += 7) {
        // The contrast halves the distance from the pivot, 0.4136. At the left edge input 0 gives
        // 0.2068, which is row 28 + round(0.7932 * 458) = 391.
        const double value = 0.4136 + ((x - CURVES_PLOT.left) / (CURVES_PLOT.Width() - 1.0) - 0.4136) / 2;
        const int y = CURVES_PLOT.top + static_cast<int>(std::lround((1 - value) * (CURVES_PLOT.Height() - 1)));
        EXPECT_EQ(IndexAt(image, x, y), PALETTE_MARK) << x;
    }
}

TEST(Scopes, CrowdedTextsThinOutOrStandDown) {
    // Whole lists are compared, so the order counts too. At 320 x 180 the curves keep the axis up
    // to 1.0 and drop the one up to 100, which is there at 400 x 225.
    const struct {
        FrameSize frame;
        BoxKind kind;
        std::vector<std::string> texts;
    } cases[] = {
        {{640, 360}, BoxKind::Vectorscope, {"VECTOR", "OUTPUT", "CLIP 100.0%"}},
        {{320, 180}, BoxKind::ToneCurves, {"CURVES", "OUTPUT", "CLIP 100.0%", "0", "0.5", "1.0"}},
        {{400, 225}, BoxKind::ToneCurves, {"CURVES", "OUTPUT", "CLIP 100.0%", "0", "50", "100", "0", "0.5", "1.0"}},
        {{320, 180}, BoxKind::Parade, {"PARADE", "OUTPUT", "CLIP 100.0%", "0", "50", "100"}},
        {{480, 270}, BoxKind::ToneCurves, {"CURVES", "OUTPUT", "CLIP 100.0%", "0", "50", "100", "0", "0.5", "1.0"}},
        {{480, 270}, BoxKind::Histogram, {"HISTO", "OUTPUT", "CLIP 100.0%", "0", "25", "50", "75", "100"}},
    };
    for (const auto& [frame, kind, expected] : cases) {
        ScopeState state = {*LayOutScope(kind, frame, BoxPosition::TopLeft)};
        // Counters equal to the sample count print 100.0%, the widest share there is to place.
        state.counts = {.samples = 9, .counters = {9, 9, 9, 9}};
        std::vector<std::string> texts;
        for (const ScopeText& text : ScopeTexts(state)) texts.emplace_back(text.text.View());
        EXPECT_EQ(texts, expected) << frame.width << " x " << frame.height;
    }
}

TEST(Scopes, NoTwoTextsOverlapOrLeaveTheBoxInAnyFrame) {
    constexpr FrameSize FRAMES[] = {{189, 106},   {200, 200},   {240, 135},   {320, 180},   {480, 270},   {720, 720},
                                    {1080, 1080}, {1280, 1280}, {1920, 1920}, {2048, 2048}, {3840, 3840}, {8192, 8192}};
    for (const FrameSize frame : FRAMES) {
        const int width = frame.width;
        for (const BoxKind kind :
             {BoxKind::Parade, BoxKind::Waveform, BoxKind::Vectorscope, BoxKind::Histogram, BoxKind::ToneCurves}) {
            const std::optional<ScopeLayout> layout = LayOutScope(kind, frame, BoxPosition::TopLeft);
            if (!layout && kind == BoxKind::Vectorscope) continue;
            ScopeState state = {*layout};
            if (kind == BoxKind::Vectorscope) state.counts = {.samples = 9, .counters = {9, 9, 9, 9}};
            state.correction = PrinterLightsText({});
            const std::vector<ScopeText> texts = ScopeTexts(state);
            // Even the smallest frame keeps the box's name and the output's.
            EXPECT_GE(texts.size(), 2u) << "at width " << width;
            const Rect box = WholeFrame({state.layout.box.Width(), state.layout.box.Height()});
            for (std::size_t i = 0; i < texts.size(); ++i) {
                SCOPED_TRACE(testing::Message() << texts[i].text.View() << " at width " << width);
                // A text lies inside the box exactly when cutting it to the box changes nothing.
                EXPECT_EQ(Intersection(texts[i].place, box), texts[i].place);
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(texts[i].place, texts[j].place));
            }
        }
    }
}

// A vectorscope too small for its six targets to stand apart, and clear of the marker at the centre, stands down
// as the box does in a frame too narrow for it; where it stands, every target is drawn whole.
TEST(Scopes, AVectorscopeStandsDownWhereItsTargetsCannotBeDrawn) {
    const std::pair<double, double> TARGETS[] = {{-0.0859, 0.375}, {-0.2891, -0.3406}, {0.375, -0.0344},
                                                 {0.0859, -0.375}, {0.2891, 0.3406},   {-0.375, 0.0344}};
    for (const FrameSize frame : {FrameSize{320, 180}, {400, 225}, {460, 259}}) {
        EXPECT_FALSE(LayOutScope(BoxKind::Vectorscope, frame, BoxPosition::BottomRight)) << frame.width;
        EXPECT_EQ(Analysed(AS_IT_COMES + "p461=4", Flat(frame, Grey(0.4f))).readings.scopeBox.planes, nullptr);
    }
    int standing = 0;
    // Widths without a layout are skipped, so the count of standing boxes, checked after the loop,
    // keeps the test from passing on nothing.
    for (int width = 240; width <= 1200; width += 32) {
        const FrameSize frame = {width, width * 9 / 16};
        const std::optional<ScopeLayout> layout = LayOutScope(BoxKind::Vectorscope, frame, BoxPosition::BottomRight);
        if (!layout) continue;
        ++standing;
        // Flat grey has no chroma, so its trace stays at the centre, off the targets.
        const RenderSettings settings = Analysed(AS_IT_COMES + "p461=4", Flat(frame, Grey(0.4f)));
        const OverlayImageView& image = settings.readings.scopeBox;
        ASSERT_EQ(image.box, layout->box);
        // Half the target's side grows with the disc but is never under 2 pixels: a radius of 182
        // gives 8.19, so 8.
        const int half = std::max(2, static_cast<int>(std::lround(0.045 * layout->radius)));
        for (const auto& [cb, cr] : TARGETS) {
            const BoxPoint centre = {layout->centreX + static_cast<int>(2 * layout->radius * cb),
                                     layout->centreY - static_cast<int>(2 * layout->radius * cr)};
            const Rect around = SquareAround(centre, half + 1);
            // With a half of 8 the outline has 16 * 8 - 8 = 120 pixels, of which 90 must be found.
            int outline = 0;
            for (int y = around.top; y < around.bottom; ++y) {
                for (int x = around.left; x < around.right; ++x) outline += IndexAt(image, x, y) == PALETTE_MEDIUM;
            }
            // Of the 16 half - 8 pixels of its outline, a few may lie under the hexagon's beads.
            EXPECT_GE(outline, 3 * (16 * half - 8) / 4)
                << "at width " << width << ", the target at " << cb << ", " << cr;
        }
    }
    EXPECT_GT(standing, 20);
}

// Ticks every 5 percent that run into one another would print one grey block: the axis then goes without them.
TEST(Scopes, TheToneCurvesTicksStandApart) {
    for (const FrameSize frame : {FrameSize{320, 180}, {400, 225}, {480, 270}, {1920, 1080}}) {
        const RenderSettings settings = Analysed(AS_IT_COMES + "p444=1", Flat(frame, Grey(0.4f)));
        const OverlayImageView& image = settings.readings.curvesBox;
        const ScopeLayout layout = *LayOutScope(BoxKind::ToneCurves, frame, BoxPosition::TopLeft);
        ASSERT_EQ(image.box, layout.box);
        ASSERT_TRUE(layout.hasLabelRow) << frame.width;
        const Rect plot = layout.plot;
        const auto isTick = [&](int x, int y) { return IndexAt(image, x, y) == PALETTE_FAINT; };
        // The ticks stand just outside the plot, in the column to its left and the row below it.
        // Two faint neighbours along an axis mean merged ticks; an axis without any passes. Both
        // loops stop one short because they look one pixel ahead.
        for (int y = plot.top; y + 1 < plot.bottom; ++y) {
            EXPECT_FALSE(isTick(plot.left - 1, y) && isTick(plot.left - 1, y + 1)) << frame.width << " row " << y;
        }
        for (int x = plot.left; x + 1 < plot.right; ++x) {
            EXPECT_FALSE(isTick(x, plot.bottom) && isTick(x + 1, plot.bottom)) << frame.width << " column " << x;
        }
    }
}

}  // namespace
}  // namespace kornavale
