/*
 * Checks what the analysis reads from skin in a picture: the printer lights it proposes, the
 * exposure, and the region the picker grows from a point. Faces paints rectangles of one skin
 * colour on a sky, already encoded, and Analysed turns picture, settings and point into readings.
 * Proposed lights are proved by typing them back in as settings and rendering, and regions by
 * counting the bits of the mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "support/analysed.h"

namespace kornavale {
namespace {

// The skin view, in DaVinci Wide Gamut throughout.
const std::string SKIN_VIEW = AS_IT_COMES + "p2=1 p462=4 ";
// The trailing space lets further settings be appended directly, as in SKIN_VIEW.
const std::string PRINTED = "p336=1 p25=100 ";

constexpr Rgb<float> SKIN = {0.30f, 0.19f, 0.13f}, SKY = {0.1f, 0.2f, 0.4f};

// The logarithmic part of the DaVinci Intermediate curve: 0.18 becomes (log2(0.1875) + 7) *
// 0.07329248 = 0.336. The curve's linear part near black is left out, which is enough for SKIN and
// SKY, whose smallest level is 0.1.
Rgb<float> Encoded(Rgb<float> light) {
    return PerChannel([](float level) { return (std::log2(level + 0.0075f) + 7) * 0.07329248f; }, light);
}

double Decoded(float code) { return std::exp2(code / 0.07329248 - 7) - 0.0075; }

// At 256 x 144 the picker has a cell on every second pixel. Twice as large, where a vectorscope has room for its
// reading, it has one on every fourth, so the faces grow with the frame and keep their cells.
Picture Faces(std::initializer_list<Rect> faces, Rgb<float> skin = SKIN, int scale = 1) {
    return Painted({256 * scale, 144 * scale}, [&](int x, int y) {
        // Faces are given in the coordinates of the small frame whatever the scale.
        const auto holds = [&](Rect face) { return face.Contains(x / scale, y / scale); };
        return Encoded(std::ranges::any_of(faces, holds) ? skin : SKY);
    });
}

int CellsInMask(const RenderSettings& settings) {
    int cells = 0;
    for (const std::uint32_t word : settings.skinMask) cells += std::popcount(word);
    // Words in the mask count only if the picker's reading refers to a mask.
    return settings.readings.picker.skinMask ? cells : 0;
}

TEST(SkinAnalysis, TheProposedLightsPrintTheSkinAsTheReference) {
    const Picture picture = Faces({{40, 40, 80, 80}});
    const PrinterLightsProposal lights = Analysed(SKIN_VIEW + PRINTED, picture).readings.skin.lights;
    ASSERT_EQ(lights.kind, CorrectionKind::Solved);
    // The correction must be a noticeable one, or unchanged lights could pass what follows.
    EXPECT_GT(std::hypot(lights.red, lights.blue), 1);

    const std::string typedIn = PRINTED + "p27=" + std::to_string(lights.red) + " p29=" + std::to_string(lights.blue);
    const auto [r, g, b, alpha] = RenderDirectly(AS_IT_COMES + "p2=1 " + typedIn, picture).At(60, 60);
    // Ratios to green compare the colour without the brightness. The unprinted skin has 0.30 /
    // 0.19 = 1.58 for red, the reference 1.47.
    EXPECT_NEAR(Decoded(r) / Decoded(g), 0.395 / 0.269, 0.005);
    EXPECT_NEAR(Decoded(b) / Decoded(g), 0.207 / 0.269, 0.005);

    // They are settings, not amounts to add; and neither the output nor the picker changes them.
    for (const std::string& words : {typedIn, PRINTED + "p426=3", PRINTED + "p437=1"}) {
        const PrinterLightsProposal again = Analysed(SKIN_VIEW + words, picture, {60, 60}).readings.skin.lights;
        EXPECT_NEAR(again.red, lights.red, 0.01) << words;
        EXPECT_NEAR(again.blue, lights.blue, 0.01) << words;
    }
}

TEST(SkinAnalysis, ReadsExposureAndSaysWhyItHasNoProposal) {
    const Picture picture = Faces({{40, 40, 80, 80}});
    const SkinReadout unprinted = Analysed(SKIN_VIEW + "p8=1", picture).readings.skin;
    EXPECT_EQ(unprinted.lights.kind, CorrectionKind::PrintOff);
    ASSERT_TRUE(unprinted.exposureValid);
    // 0.209054 is SKIN weighted by 0.2126, 0.7152 and 0.0722; it lies 0.216 stops above 0.18, and
    // p8=1 adds one stop.
    EXPECT_NEAR(unprinted.exposure, 1 + std::log2(0.209054 / 0.18), 1e-3);

    const SkinReadout nobody = Analysed(SKIN_VIEW + PRINTED, Faces({})).readings.skin;
    EXPECT_EQ(nobody.lights.kind, CorrectionKind::NoSkin);
    EXPECT_FALSE(nobody.exposureValid);
    EXPECT_EQ(Analysed(SKIN_VIEW + "p336=1 p25=3", picture).readings.skin.lights.kind, CorrectionKind::OutOfRange);
}

TEST(SkinPicker, GrowsOverTheFaceUnderThePointAlone) {
    Picture picture = Faces({{40, 40, 80, 80}, {150, 40, 250, 140}});
    const RenderSettings settings = Analysed(SKIN_VIEW + "p437=1", picture, {60.9, 60.2});
    const PickerRing& ring = settings.readings.picker;
    EXPECT_EQ(std::tuple(ring.x, ring.y, ring.radius, ring.hasMessage), std::tuple(60, 60, 10, false));
    // The face is 40 pixels square with a cell on every second one. The other face has the same
    // colour but does not touch it, so it adds nothing.
    ASSERT_EQ(CellsInMask(settings), 20 * 20);
    // The mask is 129 cells wide with the picked point at cell (64, 64). The face starts 20
    // pixels, or 10 cells, up and left of it: bit 54 * 129 + 54 = 7020, which is bit 12 of word
    // 219.
    constexpr int TOP_LEFT_OF_FACE = (64 - 10) * 129 + 64 - 10;
    EXPECT_EQ(std::countr_zero(ring.skinMask[TOP_LEFT_OF_FACE / 32]), TOP_LEFT_OF_FACE % 32);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(settings.readings.skin.colour[channel], SKIN[channel], 1e-4);

    // The vectorscope finds the same face, even from the pupil of an eye.
    Picture larger = Faces({{40, 40, 80, 80}, {150, 40, 250, 140}}, SKIN, 2);
    // A black square of 10 x 10 pixels around the picked point. With a cell on every fourth pixel
    // it hides columns and rows 116, 120 and 124, which are the 9 cells missing below.
    for (int i = 0; i < 100; ++i) larger.At(116 + i % 10, 116 + i / 10) = {0, 0, 0, 1};
    EXPECT_EQ(CellsInMask(Analysed(AS_IT_COMES + "p2=1 p461=4 p437=1", larger, {120, 120})), 20 * 20 - 9);
}

TEST(SkinPicker, RefusesARegionOfFewerThan32Cells) {
    for (const char* words : {"p462=4", "p461=4"}) {
        const std::string picker = AS_IT_COMES + "p2=1 p437=1 " + words;
        // In small-frame units a cell covers 2 x 2, so 16 x 8 gives exactly 32 cells, and the 12 x
        // 10 face below gives 30.
        EXPECT_EQ(CellsInMask(Analysed(picker, Faces({{52, 56, 68, 64}}, SKIN, 2), {120, 120})), 32);
        const RenderSettings settings = Analysed(picker, Faces({{54, 56, 66, 66}}, SKIN, 2), {120, 120});
        EXPECT_EQ(CellsInMask(settings), 0);
        EXPECT_TRUE(settings.readings.picker.hasMessage);
        EXPECT_EQ(settings.readings.picker.message, CorrectionKind::NoSkin);
    }
}

TEST(SkinPicker, StaysInsideTheFrameAndOnItsOwnPlaceWhileTheHandleIsTheWheel) {
    const auto ringOf = [](const char* words, const Picture& picture, PixelPoint point) {
        const PickerRing ring = Analysed(SKIN_VIEW + "p437=1 " + words, picture, point).readings.picker;
        return std::tuple(ring.x, ring.y, ring.radius);
    };
    // A point far outside is pulled back to 4 pixels from the edges: 144 - 1 - 4 = 139.
    EXPECT_EQ(ringOf("", Faces({}), {-3e4, 3e4}), std::tuple(4, 139, 10));
    // The place now comes from the settings, 25% of 256 and 50% of 144, and the point at (9, 9) is
    // ignored.
    EXPECT_EQ(ringOf("p458=2 p459=25 p460=50", Faces({}), {9, 9}), std::tuple(64, 72, 8));
    EXPECT_EQ(ringOf("", Picture({64, 8}), {4, 4}), std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace kornavale
