/*
 * Checks what the overlay plan tells the user in words: the badge, the status row, the hint, the
 * warning and the view's panel. The tests build settings from a string of words, let PlanOverlays
 * lay out the overlays, and compare the texts or areas found in settings.overlays. Notices joins
 * three short texts into one string, so that a whole case fits in a table row.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "chain/plan_overlays.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const Panel& panel) {
    Lines lines;
    for (int row = 0; row < panel.rowCount; ++row) lines.emplace_back(panel.rows[row].text.View());
    return lines;
}

// The badge, the status row and the hint's first line.
std::string Notices(RenderSettings settings) {
    // Plans on the function's own copy, so the caller's settings stay as they were.
    PlanOverlays(settings);
    if (!settings.overlays) return "nothing";
    const OverlayPlan& plan = *settings.overlays;
    std::string text(plan.badge.lines[0].text.View());
    for (const TextLine& line : {plan.status.rows[0].text, plan.hint.lines[0].text}) {
        // An empty status or hint leaves no comma behind, so a badge alone reads DIAG SCOPE.
        if (line.length > 0) text.append(", ").append(line.View());
    }
    return text;
}

TEST(Show, SaysWhyARequestCannotBeHonoured) {
    // The badge and the reason are chosen apart: with p462=5 p428=1, adding p461=3 turns DIAG
    // RANGE into DIAG SCOPE, while NO DECODE stays.
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"", "nothing"},
        {"p462=6", "DIAG HALATION, MODULE OFF"},
        {"p462=6 p93=1", "DIAG HALATION"},
        {"p462=7", "DIAG GLOW, FILTER OFF"},
        {"p462=8 p84=1 p464=0", "DIAG EDGES, AMOUNT 0"},
        {"p462=9 p190=1 p390=8", "DIAG CLOUD, SILVER STOCK"},
        {"p462=10 p336=0", "DIAG STOCK, FILM LOOK OFF"},
        {"p462=11 p461=3", "DIAG SCOPE"},
        {"p462=12 p444=1", "DIAG TEMPORAL, DIAG BUSY"},
        {"p462=2 p461=3", "DIAG STOPS, DIAG BUSY"},
        {"p462=5 p426=8", "DIAG RANGE, LOG OUTPUT"},
        {"p462=5 p428=1", "DIAG RANGE, NO DECODE"},
        {"p462=5 p428=1 p461=3", "DIAG SCOPE, NO DECODE"},
        {"p462=5 p426=8 p444=1", "DIAG SCOPE, LOG OUTPUT"},
        {"p437=1", "DIAG PICKER, SET VECTORSCOPE"},
        {"p437=1 p461=2", "DIAG SCOPE, SET VECTORSCOPE"},
        {"p437=1 p462=4", "DIAG SKIN"},
        {"p458=2 p7=0", "DIAG WHEEL, BALANCE OFF"},
        {"p458=2 p7=1 p461=3", "DIAG SCOPE, WHEEL MODE"},
        {"p458=2 p7=1 p461=4", "DIAG SCOPE"},
    };
    for (const auto& [words, notices] : CASES) EXPECT_EQ(Notices(SettingsOf(words)), notices) << words;

    // Both requests say p465=4, but with p458=2 the box goes to the bottom left instead of the top
    // left.
    EXPECT_EQ(ResolveScopePosition(SettingsOf("p461=3 p465=4").show), BoxPosition::TopLeft);
    EXPECT_EQ(ResolveScopePosition(SettingsOf("p461=3 p465=4 p458=2").show), BoxPosition::BottomLeft);
}

RenderSettings SettingsUnderHost(const char* words, HostColourKind host) {
    RenderSettings settings = SettingsOf(words);
    settings.hostColourKind = host;
    // Comes after the host kind is set, so that what is derived from the host is up to date.
    FinalizeSettingsForFrame(settings, settings.frame);
    return settings;
}

TEST(Show, AHostThatContradictsTheSetUpTakesTheScopeDown) {
    RenderSettings settings = SettingsUnderHost("p461=3 p428=17 p426=1", HostColourKind::SceneReferred);
    PlanOverlays(settings);
    EXPECT_EQ(Notices(settings), "DIAG SCOPE, DIAG BUSY");
    EXPECT_EQ(LinesOf(settings.overlays->warning), (Lines{"COLOR SETUP MISMATCH", "HOST SCENE  IN DISPLAY"}));
    // No position means no box, although p461=3 asks for one.
    EXPECT_FALSE(ResolveScopePosition(settings.show));
}

// Range Check's own faults are what the user must mend first; only a missing vectorscope yields to the busy box.
TEST(Show, ABoxTakenDownByTheHostKeepsTheStatusRowsOtherReasons) {
    using enum HostColourKind;
    constexpr std::tuple<const char*, HostColourKind, const char*> CASES[] = {
        {"p462=5 p426=8 p461=3", DisplayReferred, "DIAG SCOPE, LOG OUTPUT"},
        {"p462=5 p428=1 p461=3", SceneReferred, "DIAG SCOPE, NO DECODE"},
        {"p462=5 p428=10 p461=3", DisplayReferred, "DIAG SCOPE, DIAG BUSY"},
        {"p437=1 p461=2 p428=17", SceneReferred, "DIAG SCOPE, DIAG BUSY"},
    };
    for (const auto& [words, host, notices] : CASES) {
        const RenderSettings settings = SettingsUnderHost(words, host);
        // Makes sure that the row does contradict its host; without a mismatch the notices would
        // prove nothing about one.
        EXPECT_GT(settings.show.mismatch.Count(), 0) << words;
        EXPECT_EQ(Notices(settings), notices) << words;
    }
}

TEST(Show, TheStatusRowStaysClearOfTheViewsPanel) {
    for (const char* words : {"p462=4 p204=40 p461=2", "p462=5 p426=1", "p462=10 p336=1 p461=2",
                              "p462=11 p233=1 p461=2", "p462=12 p461=2"}) {
        RenderSettings settings = SettingsOf(words);
        PlanOverlays(settings);
        EXPECT_FALSE(settings.overlays->view.area.IsEmpty()) << words;
        // Bottom edges are exclusive, so equal values put the row directly under the panel without
        // a shared pixel.
        EXPECT_EQ(settings.overlays->status.area.top, settings.overlays->view.area.bottom) << words;
    }
}

TEST(Show, PanelsPrintTheReadings) {
    const auto lines = [](const char* words) {
        RenderSettings settings = SettingsOf(words);
        // 260 of 4567 is 5.69 percent, printed as 5.7%.
        settings.readings.range = {260, 4567};
        // The exposure of -12 is more than its field shows and prints as -9.99; the lights 2 and
        // -10 print as R+ 2.0 B-10.0.
        settings.readings.skin = {.lights = {CorrectionKind::Solved, 2, -10}, .exposureValid = true, .exposure = -12};
        settings.temporal = {TemporalStatus::Active, 9, 3.46f};
        PlanOverlays(settings);
        return LinesOf(settings.overlays->view);
    };
    EXPECT_EQ(lines("p462=5"), (Lines{"OVER      5.7%", "OF   4567"}));
    EXPECT_EQ(lines("p462=4 p336=1 p204=40"),
              (Lines{"R+ 2.0 B-10.0", "BASE", "TARGET", "-9.99 STOP", "SKIN WIDTH  40"}));
    // The readings are the same as before, yet with p336=0 the lights are not printed.
    EXPECT_EQ(lines("p462=4 p336=0"), (Lines{"NO READING ", "BASE", "TARGET", "-9.99 STOP"}));
    EXPECT_EQ(lines("p462=10 p336=1 p390=1"),
              (Lines{"AURORA 50D", "CON 0.274 C", "SHO 0.440 C", "TOE 0.360 -", "CON 279 263 279", "NEG CURVES ----"}));
    EXPECT_EQ(lines("p462=11 p233=1 p236=2.5 p239=1 p238=1"),
              (Lines{"NOISE LVL  2.5", "AT FULL RES", "GAIN SHR  .999", "BIAS     1.000"}));
    // With p407=5 the window is 2 * 5 + 1 = 11, or 10 without the middle one. The 9 is the reading
    // given above, and 3.46 is rounded to 3.5.
    EXPECT_EQ(lines("p462=12 p407=5"), (Lines{"R 5  WINDOW 11", "USED  9 OF 10", "AVG N EFF  3.5"}));
}

}  // namespace
}  // namespace kornavale
