/*
 * Pins the small overlays down to exact figures: how dots and glyphs cover pixels, how numbers fit
 * into fixed columns, where banners, labels and the scope box stand, and how a scope's entries are
 * laid over the picture. The functions under test are called directly with made-up input, and no
 * whole frame is rendered. Rectangles are left, top, right, bottom, with the last two exclusive.
 */
#include <gtest/gtest.h>

#include <limits>

#include "diagnostics/banners.h"
#include "diagnostics/composite_scope.h"

namespace kornavale {
namespace {

TEST(DotFont, DotsAreRoundAndGlyphsReadLeftToRight) {
    const auto dot = [](int cell) {
        std::vector<int> coverage;
        for (int i = 0; i < cell * cell; ++i) coverage.push_back(DotCoverage(i % cell, i / cell, cell));
        return coverage;
    };
    EXPECT_EQ(dot(2), (std::vector{16, 16, 16, 16}));
    EXPECT_EQ(dot(3), (std::vector{3, 8, 3, 8, 16, 8, 3, 8, 3}));
    EXPECT_EQ(dot(4), (std::vector{0, 6, 6, 0, 6, 16, 16, 6, 6, 16, 16, 6, 0, 6, 6, 0}));
    // The width does not grow steadily: it falls from 3 at cell 3 to 2 at cell 4. That agrees with
    // counting the pixels of a middle row that are at least half covered, 8 16 8 against 6 16 16
    // 6.
    constexpr int WIDTHS[] = {1, 2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 10, 11, 12};
    for (int cell = 1; cell <= 16; ++cell) EXPECT_EQ(DotWidth(cell), WIDTHS[cell - 1]) << cell;

    // The J is blank, and still takes its cell.
    std::string drawn;
    // Row 6 is the foot of the L and row 7 lies below it. The L begins at x = 6, after the six
    // columns of the J.
    for (const int y : {0, 6, 7}) {
        for (int x = -1; x < 13; ++x) drawn += TextCoverage("JL", x, y, 1) > 0 ? '#' : '.';
    }
    EXPECT_EQ(drawn,
              ".......#......"
              ".......#####.."
              "..............");
}

TEST(SharedTexts, KeepTheirColumnsWhateverTheValues) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    // Halves round away from zero, 1.25 to 1.3 and -0.75 to -0.8.
    EXPECT_EQ(PrinterLightsText({CorrectionKind::Solved, 1.25f, -0.75f}).View(), "R+ 1.3 B- 0.8");
    // Values past the range stop at 12.0, and NaN reads as +0.0.
    EXPECT_EQ(PrinterLightsText({CorrectionKind::Solved, -1e30f, NOT_A_NUMBER}).View(), "R-12.0 B+ 0.0");
    EXPECT_EQ(BalanceCorrectionText({.valid = true, .correction = {12, -3}}).View(), "T+ 12 M-  3");
    // The sign is that of the value before rounding, so -0.2 keeps its minus; a large value stops
    // at 999.
    EXPECT_EQ(BalanceCorrectionText({.valid = true, .correction = {-0.2f, 1e8f}}).View(), "T-  0 M+999");
    // The blank at the end fills the same 11 columns as a reading does.
    EXPECT_EQ(BalanceCorrectionText({}).View(), "NO READING ");
    // A line holds 25 characters, so the last three of these 28 are dropped.
    EXPECT_EQ((TextLine("01234567890123456789") + "ABCDEFGH").View(), "01234567890123456789ABCDE");
}

TEST(Plates, GiveWayOnSmallFramesAndAtTheEdge) {
    EXPECT_EQ(PlanDiagBanner(DiagBannerId::Temporal, {400, 225}).area, (Rect{158, 3, 241, 16}));
    EXPECT_EQ(PlanDiagBanner(DiagBannerId::Temporal, {88, 225}).area, (Rect{29, 3, 58, 16}));
    EXPECT_EQ(PlanHintBanner(WheelHint::BalanceOff, {1920, 1080}).area, (Rect{632, 85, 1287, 200}));
    EXPECT_TRUE(PlanHintBanner(WheelHint::BalanceOff, {1920, 39}).area.IsEmpty());
    // Range Check's legend at the right edge is in the way on a small frame, but not on a larger one.
    const Rect smallLegend[] = {{295, 1, 479, 50}}, largerLegend[] = {{454, 2, 638, 67}};
    // Both hints are 155 wide. From 162 to 317 the first would run into the legend that begins at
    // 295, so it moves to 51, just below it; the second ends at 397, clear of 454, and stays up at
    // 17.
    EXPECT_EQ(PlanHintBanner(WheelHint::NotShown, {480, 270}, smallLegend).area, (Rect{162, 51, 317, 74}));
    EXPECT_EQ(PlanHintBanner(WheelHint::NotShown, {640, 360}, largerLegend).area, (Rect{242, 17, 397, 40}));

    const auto label = [](int x, int y) { return PlanPickerLabel({x, y, 10, true}, {1920, 1080}).area; };
    EXPECT_EQ(label(100, 100), (Rect{114, 91, 200, 109}));
    // To the right it would end at 1914 + 86 = 2000, past the frame, so it stands 14 pixels to the
    // left instead. Centred on 1076 it would reach 1085, so it is pushed up to end at 1080.
    EXPECT_EQ(label(1900, 1076), (Rect{1800, 1062, 1886, 1080}));
}

TEST(ScopeBox, ClearsTheBadgeOrDoesNotFit) {
    EXPECT_EQ(ScopeBoxLayout({1920, 1080}, BoxPosition::BottomRight), (Rect{1015, 568, 1913, 1073}));
    EXPECT_EQ(ScopeBoxLayout({1920, 1080}, BoxPosition::TopLeft), (Rect{7, 87, 905, 592}));
    EXPECT_TRUE(ScopeBoxLayout({189, 100}, BoxPosition::BottomLeft));
    EXPECT_FALSE(ScopeBoxLayout({188, 100}, BoxPosition::BottomLeft));
    EXPECT_TRUE(ScopeBoxLayout({1920, 530}, BoxPosition::BottomRight));
    // The same frame takes a bottom box, but a top one must also clear the badge.
    EXPECT_FALSE(ScopeBoxLayout({1920, 530}, BoxPosition::TopRight));

    // A top box stands below a legend at the right edge as below the badge; one that then leaves no room, no box.
    const Rect legend[] = {{1465, 7, 1913, 201}};
    EXPECT_EQ(ScopeBoxLayout({1920, 1080}, BoxPosition::TopRight, legend), (Rect{1015, 208, 1913, 713}));
    EXPECT_EQ(ScopeBoxLayout({1920, 1080}, BoxPosition::TopLeft, legend), (Rect{7, 87, 905, 592}));
    EXPECT_EQ(ScopeBoxLayout({1920, 1080}, BoxPosition::BottomRight, legend), (Rect{1015, 568, 1913, 1073}));
    // At the size above the box would end at 713, past the frame's height of 700.
    EXPECT_FALSE(ScopeBoxLayout({1920, 700}, BoxPosition::TopRight, legend));
}

TEST(ScopeBox, CompositesEachKindOfEntry) {
    const WorkingSpacePlan& ws = PlanWorkingSpace(WorkingSpace::LogC3);
    // Five pixels: transparent, dim, opaque, the hue of +Cr, and direct red.
    const std::uint8_t planes[] = {0, 1, 3, 64, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto lightAt = [&](int x) {
        return WsLogToLinear(CompositeScope(Grey(WsLinearToLog(0.0f, ws)), x, 2, {planes, {10, 2, 15, 3}}, ws), ws);
    };
    // 9 and 15 lie outside the box, whose right edge is exclusive; 10 is inside but has the entry
    // 0.
    for (const int untouched : {9, 10, 15}) EXPECT_NEAR(lightAt(untouched).r, 0, 1e-7);
    EXPECT_NEAR(lightAt(11).g, 0.000702, 2e-6);
    EXPECT_NEAR(lightAt(12).b, 0.6994, 1e-5);
    EXPECT_EQ(HueEntry(ScopeHueIndex(0, 0.3f), PALETTE_HUE_LEVELS), 64);
    EXPECT_NEAR(lightAt(13).r, 0.8489, 1e-4);
    EXPECT_NEAR(lightAt(14).r, 0.9616, 1e-4);
    EXPECT_NEAR(lightAt(14).g, 0.000702, 2e-6);
}

}  // namespace
}  // namespace kornavale
