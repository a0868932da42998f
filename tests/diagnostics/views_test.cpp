/*
 * Renders small pictures through the diagnostic views and checks pixels, stripes and panels
 * against expected values. Plain builds the settings, FlatLight turns a linear light into a
 * picture of log code values, and LightError goes the other way to compare in linear light. Tests
 * that need readings either get them from Analysed or fill in settings.readings by hand, with
 * pointers to the test's own buffers, which must outlive the render. Where marks must keep off
 * something, two renders are compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <limits>

#include "chain/point_chain.h"
#include "colour/skin.h"
#include "diagnostics/false_colour.h"
#include "diagnostics/stock_curves.h"
#include "diagnostics/zebras.h"
#include "support/analysed.h"

namespace kornavale {
namespace {

constexpr FrameSize FRAME = {640, 360};
const WorkingSpacePlan& WS = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);

// Working-space code values in, and out again.
std::string Plain(const char* words) { return std::string("size=640x360 p428=1 p2=1 p426=1 p336=0 ") + words; }

Picture FlatLight(Rgb<float> light) {
    const Rgb<float> code = WsLinearToLog(light, WS);
    return Picture(FRAME, {code.r, code.g, code.b, 1});
}

Rgb<float> ColourAt(const Picture& picture, int x, int y) {
    return {picture.At(x, y)[0], picture.At(x, y)[1], picture.At(x, y)[2]};
}

float Distance(Rgb<float> a, Rgb<float> b) { return std::sqrt(Dot(a - b, a - b)); }

// The difference is taken in linear light, so the tolerance means the same whatever the log curve
// does to the value.
float LightError(const Picture& picture, int x, int y, Rgb<float> light) {
    return Distance(WsLogToLinear(ColourAt(picture, x, y), WS), light);
}

TEST(Views, ColourAFlatFieldByItsBand) {
    const struct {
        const char* words;
        Rgb<float> light, shown;
    } cases[] = {
        {"p462=2", Grey(0.18f), {0.0039f, 0.6f, 0.75f}},
        {"p462=2", Grey(0.18f * 6), {0.8933f, 0.1726f, 0.0008f}},
        {"p462=2", Grey(-0.001f), {0.0004f, 0.0008f, 0.0815f}},
        {"p462=4", SKIN_REFERENCE, Grey(0.45f)},
        {"p462=4", {0.4f, 0.39f, 0.2f}, {0.3f, 0.02f, 0.24f}},
        {"p462=4 p204=10", {0.4f, 0.2f, 0.202f}, {0.05f, 0.92f, 0.98f}},
        {"p462=7 p429=2 p136=0", Grey(0.18f), {0.001f, 0.48f, 0.48f}},
        {"p462=7 p429=2 p136=0.5 p389=0", Grey(1.0f), {0.85f, 0.22f, 0.001f}},
        {"p462=6 p93=1", Grey(90.0f), Grey(0.9f)},
        // Neither the film nor the master strength reaches the pre-film view.
        {"p462=3 p7=1 p8=1 p336=1 p389=0", Grey(0.1f), Grey(0.2f)},
    };
    for (const auto& row : cases) {
        // One pixel stands for the flat field, as long as no panel covers it.
        EXPECT_LT(LightError(RenderDirectly(Plain(row.words), FlatLight(row.light)), 400, 300, row.shown), 1e-3)
            << row.words;
    }
}

// The legend of the band that a painted colour belongs to.
template <int Count>
std::string_view LegendOf(Rgb<float> shown, const StopBand (&bands)[Count]) {
    for (const StopBand& band : bands) {
        // Exact equality is meant: the painted colour has to be the band's own code, and one that
        // is merely close counts as none.
        if (Distance(shown, OverlayCode(band.colour, WS)) == 0) return band.legend.View();
    }
    return "none";
}

TEST(Views, AValueOnABandsEdgeTakesTheBandThatTheKeyGivesIt) {
    // The next float up or down, the smallest step that can leave an edge.
    const auto above = [](float stops) { return std::nextafter(stops, 100.0f); };
    const auto below = [](float stops) { return std::nextafter(stops, -100.0f); };
    // A value on an edge falls into the lower band: 4 is still +3 TO +4, and -0.5 is already -.5
    // TO -1. The exception is -0.125, which stays 18% GRAY, so that the gray band holds both of
    // its ends.
    const struct {
        float stops;
        std::string_view legend;
    } exposure[] = {
        {4, "+3 TO +4"},      {above(4), "OVER +4"},   {0.5f, "0 TO +.5"},           {above(0.5f), "+.5 TO +1"},
        {0.125f, "18% GRAY"}, {-0.125f, "18% GRAY"},   {below(-0.125f), "0 TO -.5"}, {-0.5f, "-.5 TO -1"},
        {-4, "UNDER -4"},     {above(-4), "-3 TO -4"},
    };
    for (const auto& [stops, legend] : exposure)
        EXPECT_EQ(LegendOf(BandColour(stops, EXPOSURE_BANDS, WS), EXPOSURE_BANDS), legend) << stops;

    const Rgb<float> picture = Grey(0.4f);
    // Here an edge belongs to the upper band, the other way round from the exposure key: 3 is OVER
    // +3 and 1.5 is +1.5 TO +3. The lowest band still holds -0.1, and the next float below it has
    // no band.
    const struct {
        float stops;
        std::string_view legend;
    } sources[] = {
        {3, "OVER +3"},       {below(3), "+1.5 TO +3"}, {1.5f, "+1.5 TO +3"},  {0.5f, "+.5 TO +1.5"},
        {0.1f, "+.1 TO +.5"}, {0, "-.1 TO +.1"},        {-0.1f, "-.1 TO +.1"}, {below(-0.1f), "none"},
    };
    for (const auto& [stops, legend] : sources)
        EXPECT_EQ(LegendOf(PaintSources(picture, stops, WS), SOURCE_BANDS), legend) << stops;
    // Below the last band the picture shows through at 15 percent, so 0.4 becomes 0.06.
    EXPECT_EQ(PaintSources(picture, below(-0.1f), WS).g, 0.15f * picture.g);
}

TEST(Views, TheStockPlotsLabelsStandApartAndInsideTheBorder) {
    // The rectangle a label's text takes up: as wide as its characters at this dot size, and
    // GLYPH_ROWS dots high.
    const auto placeOf = [](const PlacedText& label) {
        return Rect{label.left, label.top, label.left + TextWidth(label.text.length, label.dotSize),
                    label.top + GLYPH_ROWS * label.dotSize};
    };
    constexpr FrameSize FRAMES[] = {{1280, 720},  {1920, 1080}, {2048, 1080}, {3840, 2160},
                                    {7680, 4320}, {8192, 4320}, {1080, 1920}, {640, 1200}};
    for (const FrameSize frame : FRAMES) {
        const Panel panel = PlanStockPanel({}, true, frame, WS);
        const StockPlot plot = PlanStockPlot(panel);
        // A plot without a ruler stops the test here, since its labels would not be the full set
        // to check.
        ASSERT_TRUE(plot.hasRuler) << frame.width << " x " << frame.height;
        const Rect inside = {panel.area.left + panel.border, panel.area.top + panel.border,
                             panel.area.right - panel.border, Truncate(panel.top) + panel.height - panel.border};
        for (const PlacedText& label : plot.labels) {
            // A label lies wholly inside exactly when cutting it to the inside changes nothing.
            EXPECT_EQ(Intersection(placeOf(label), inside), placeOf(label))
                << label.text.View() << " at " << frame.width << " x " << frame.height;
            for (const PlacedText& other : plot.labels) {
                // A label overlaps itself, so it is left out by its address; two labels with equal
                // text are still compared.
                EXPECT_TRUE(&label == &other || Intersection(placeOf(label), placeOf(other)).IsEmpty())
                    << label.text.View() << " over " << other.text.View() << " at " << frame.width;
            }
        }
    }
}

TEST(Views, TheAdjacencyMapShowsBothSidesOfAnEdge) {
    Picture source = FlatLight(Grey(0.1f));
    const Picture::Pixel bright = FlatLight(Grey(0.25f)).At(0, 0);
    // Fills columns 400 to 639, the rest of the row, so the edge runs between 399 and 400.
    for (int y = 0; y < FRAME.height; ++y) std::fill_n(&source.At(400, y), 240, bright);
    const Picture map = RenderDirectly(Plain("p462=8 p84=1"), source);
    // The dark side of the edge falls below middle gray and the bright side rises above it, each
    // by more than 0.02.
    EXPECT_LT(map.At(399, 200)[1], WS.midGray - 0.02f);
    EXPECT_GT(map.At(400, 200)[1], WS.midGray + 0.02f);
    // A hundred pixels from the edge there is nothing to map, and the picture shows at 12 percent
    // of its code value.
    EXPECT_FLOAT_EQ(map.At(500, 200)[1], 0.12f * bright[1]);
}

TEST(Views, CameraRangeStripesRunDownToTheRight) {
    const Picture marked = RenderDirectly(Plain("p462=5 p428=10"), Picture(FRAME, {1.2f, 1.2f, 1.2f, 1}));
    for (const int step : {0, 1, 50}) {
        for (int i = 0; i < 12; ++i) {
            // A period is 12 pixels: three white, three of the picture, three black, three of the
            // picture. A step moves one pixel right and one down and must find the same pattern,
            // which makes the stripes diagonal.
            const float expected = i < 3 ? 1.0f : i / 3 == 2 ? 0.0f : 1.2f;
            EXPECT_NEAR(marked.At(120 + step + i, 240 + step)[0], expected, 1e-4) << step << " " << i;
        }
    }
}

TEST(Views, RangeMarksKeepOffTheLegend) {
    RenderSettings settings = SettingsOf(Plain("p462=5 p428=10"));
    const Picture marked = RenderDirectly(settings, Picture(FRAME, {1.2f, 1.2f, 1.2f, 1}));
    const Rect legend = settings.overlayPlan.view.area;
    ASSERT_FALSE(legend.IsEmpty());
    // The stripes are pure white and black; the picture, the legend's greys and its dots are neither.
    int stripes = 0;
    // The search goes 20 pixels beyond the legend to the left and below, so that it meets stripes
    // as well as the legend.
    for (int y = legend.top; y < legend.bottom + 20; ++y) {
        for (int x = legend.left - 20; x < FRAME.width; ++x) {
            const float level = marked.At(x, y)[0];
            const bool isStripe = level == 0 || level == 1;
            ASSERT_FALSE(isStripe && legend.Contains(x, y)) << x << " " << y;
            stripes += isStripe;
        }
    }
    EXPECT_GT(stripes, 0);
}

// A scope sits in a box beside the picture, so everything but the box and the badge's word stays as it was.
TEST(Views, RangeCheckStaysBesideAScope) {
    const Picture source(FRAME, {1.2f, 1.2f, 1.2f, 1});
    const std::string rangeCheck = Plain("p462=5 p428=10");
    // Both are analysed from the same source and differ only in p461=3, so a changed pixel is the
    // scope's doing.
    RenderSettings alone = Analysed(rangeCheck, source), beside = Analysed(rangeCheck + " p461=3", source);
    const Picture expected = RenderDirectly(alone, source), marked = RenderDirectly(beside, source);
    EXPECT_GT(beside.readings.range.sampled, 0);
    // The whole source is at 1.2, so all of it counts as over.
    EXPECT_EQ(beside.overlayPlan.view.rows[0].text.View(), "OVER    100.0%");

    const Rect box = beside.readings.scopeBox.box, badge = beside.overlayPlan.badge.area;
    // With an empty box the loop would find no scope pixels and prove nothing about the scope.
    ASSERT_FALSE(box.IsEmpty());
    int stripes = 0, scopePixels = 0;
    for (int y = 0; y < FRAME.height; ++y) {
        for (int x = 0; x < FRAME.width; ++x) {
            const bool unchanged = marked.At(x, y) == expected.At(x, y);
            if (box.Contains(x, y)) {
                scopePixels += !unchanged;
            } else if (!badge.Contains(x, y)) {
                ASSERT_TRUE(unchanged) << x << " " << y;
                stripes += marked.At(x, y)[0] == 0 || marked.At(x, y)[0] == 1;
            }
        }
    }
    // Six of every twelve pixels in a row are white or black, about half the frame. Asking for a
    // third leaves room for the box, the badge and the panel.
    EXPECT_GT(stripes, FRAME.width * FRAME.height / 3);
    // A scope may leave pixels of its box as they were, so only a third of them must differ.
    EXPECT_GT(scopePixels, box.Width() * box.Height() / 3);
}

TEST(Views, ClipStripesTellTooBrightFromOutOfGamut) {
    const auto stripes = [](Rgb<float> unclipped) {
        std::string text;
        for (int x = 0; x < 12; ++x) {
            // The inputs all have a green of 0.5, so 1 and 0 in that channel tell a white stripe
            // from a black one.
            const float green = PaintClipMarks(GamutClipLuma(unclipped), unclipped, x, 3, FRAME).g;
            text += green == 1 ? 'W' : green == 0 ? 'B' : '.';
        }
        return text;
    };
    // A component above 1 and one below 0 give the same stripes with black and white exchanged.
    EXPECT_EQ(stripes({1.2f, 0.5f, 0.5f}), "...BBB...WWW");
    EXPECT_EQ(stripes({-0.1f, 0.5f, 0.5f}), "...WWW...BBB");
    // Exactly 1 and exactly 0 are still in range and get no marks.
    EXPECT_EQ(stripes({1, 0.5f, 0}), "............");
}

TEST(Views, ThePickerMarksItsCellsAndKeepsItsCentreClear) {
    const PickerGridShape grid = PickerGridShapeOf(FRAME);
    // One bit for each cell, row by row, in words of 32; the extra word takes the remainder of the
    // division.
    std::vector<std::uint32_t> mask(Square(grid.Side()) / 32 + 1);
    const int centre = grid.half * grid.Side() + grid.half;
    // Sets two cells: the centre, and the one four columns to the right and three rows up. Cell n
    // is bit n % 32 of word n / 32.
    for (const int cell : {centre, centre + 4 - 3 * grid.Side()}) mask[cell / 32] |= 1u << cell % 32;

    RenderSettings settings = SettingsOf(Plain(""));
    settings.readings.picker = {.x = 300, .y = 200, .radius = 10, .skinMask = mask.data()};
    const Picture marked = RenderDirectly(settings, FlatLight(Grey(0.18f)));
    // The second cell is drawn at 300 + 4 * 5 = 320 and 200 - 3 * 5 = 185, five pixels to a cell,
    // with a dark pixel beside the bright one. The next cell, at 325, is not set and shows the
    // picture. The centre at 300, 200 stays plain although its bit is set.
    const struct {
        int x, y;
        float light;
    } expected[] = {{320, 185, 0.8933f}, {321, 185, 0.0014f}, {325, 185, 0.18f},   {300, 200, 0.18f},
                    {310, 201, 0.8933f}, {311, 200, 0.0014f}, {300, 195, 0.0014f}, {312, 200, 0.18f}};
    for (const auto& [x, y, light] : expected) EXPECT_LT(LightError(marked, x, y, Grey(light)), 1e-4) << x << " " << y;
}

// The dots and the crosshair lie under the panels, whose figures they would otherwise break up.
TEST(Views, ThePickersMarksStayUnderTheSkinPanel) {
    const std::string words = Plain("p462=4 size=2048x858");
    const Picture source = Picture(SettingsOf(words).frame, {0.4f, 0.4f, 0.4f, 1});
    const PickerGridShape grid = PickerGridShapeOf(source.size);
    // With all the bits set, dots come wherever the grid reaches, under the panel as well as
    // beside it.
    const std::vector<std::uint32_t> everyCell(Square(grid.Side()) / 32 + 1, ~0u);

    RenderSettings plain = SettingsOf(words), picked = SettingsOf(words);
    const Picture expected = RenderDirectly(plain, source);
    const Rect panel = plain.overlayPlan.view.area;
    ASSERT_FALSE(panel.IsEmpty());
    // The position is inside the panel, so the crosshair and part of the grid would be drawn over
    // its figures if the order were wrong.
    picked.readings.picker = {.x = panel.left + 150, .y = panel.top + 100, .radius = 10, .skinMask = everyCell.data()};
    const Picture marked = RenderDirectly(picked, source);
    int marks = 0;
    for (int y = 0; y < source.size.height; ++y) {
        for (int x = 0; x < source.size.width; ++x) {
            const bool unchanged = marked.At(x, y) == expected.At(x, y);
            if (panel.Contains(x, y)) {
                ASSERT_TRUE(unchanged) << x << " " << y;
            }
            // Changes inside the panel have already failed the test, so what is counted lies
            // outside it. Without this count a picker that drew nothing would pass.
            marks += !unchanged;
        }
    }
    EXPECT_GT(marks, 0);
}

TEST(Views, LanesPaintWhatSinglePixelsDo) {
    const Picture source = FlatLight({0.5f, 0.3f, 0.2f});
    // The words mix views, p461=2 and p458=2, so that the two ways of painting are compared on
    // several kinds of overlay.
    for (const char* words : {"p462=2 p461=2", "p462=3", "p462=4", "p462=10 p336=1 p458=2", "p461=2"}) {
        RenderSettings settings = SettingsOf(Plain(words));
        OverlayImageView& box = settings.readings.scopeBox;
        // Taken without a check, so FRAME has to be large enough for a box.
        box.box = *ScopeBoxLayout(FRAME, BoxPosition::BottomLeft);
        std::vector<std::uint8_t> planes(OverlayImageView::PLANES * box.PlaneBytes());
        // The cast wraps at 256, so the bytes run through 0 to 255 again and again and the box
        // meets all kinds of entries.
        for (std::size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<std::uint8_t>(i);
        box.planes = planes.data();

        const Picture frame = RenderDirectly(settings, source);
        float worst = 0;
        for (int y = 0; y < FRAME.height; y += 3) {
            for (int x = 0; x < FRAME.width; ++x) {
                // The pixel's place goes in with its colour, because overlays depend on where they
                // stand. The largest distance over the sampled rows, every third one, is kept for
                // the check below.
                worst = std::max(
                    worst, Distance(ColourAt(frame, x, y), PointChainPixel(settings, ColourAt(source, x, y), x, y)));
            }
        }
        EXPECT_LT(worst, 1e-3) << words;
    }
}

TEST(Views, AllRenderTinyFramesOfWildPixels) {
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    for (int item = 2; item <= 12; ++item) {
        // The string ends in p462=, and the loop's number completes it. The other words switch on
        // what several of the views need.
        const std::string words = "p336=1 p93=1 p84=1 p190=1 p429=2 p233=1 p458=2 p462=";
        // A single pixel, two rows and three columns leave next to no room for panels, stripes or
        // neighbouring pixels.
        for (const FrameSize size : {FrameSize{1, 1}, {300, 2}, {3, 300}}) {
            const Picture frame =
                RenderDirectly(words + std::to_string(item), Picture(size, {INFINITE, std::nanf(""), -1e30f, 1}));
            for (const Picture::Pixel& pixel : frame.pixels)
                ASSERT_TRUE(std::isfinite(pixel[0] + pixel[1] + pixel[2])) << item;
        }
    }
}

}  // namespace
}  // namespace kornavale
