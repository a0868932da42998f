/*
 * Tests the white balance from both of its sources: the wheel, where a handle's place on a disc
 * stands for temperature and tint, and the reading that finds a correction in the picture. The
 * wheel tests go from balance to position and back, check the chroma that results, and settle when
 * the sliders win over the handle. The solver and reading tests cover the sliders' end, a known
 * cast and pictures with too little to go on.
 */
#include <gtest/gtest.h>

#include "analysis/balance_solvers.h"
#include "analysis/balance_wheel.h"
#include "support/analysed.h"

namespace kornavale {
namespace {

const std::string WHEEL = "p461=4 p458=2 ";

// The default tolerance allows for rounding on the way through pixel positions. Callers pass 0
// where the sliders' own values must come through unchanged.
void ExpectBalance(WhiteBalance found, WhiteBalance wanted, float tolerance = 0.05f) {
    EXPECT_NEAR(found.temperature, wanted.temperature, tolerance);
    EXPECT_NEAR(found.tint, wanted.tint, tolerance);
}

TEST(BalanceWheel, APlaceMeansOneBalanceAtEverySizeAndBack) {
    for (const char* words : {"", "p465=4 p426=7 p2=1", "p465=2 p426=1 p2=5 p456=-150 p457=40", "p465=3 p426=8"}) {
        for (const FrameSize size : {FULL_HD, FrameSize{3840, 2160}, {640, 480}, {1080, 1920}}) {
            for (const WhiteBalance balance : {WhiteBalance{0, 0}, {37, -12}, {-60, 9}}) {
                SCOPED_TRACE(testing::Message() << words << " at width " << size.width);
                // The position is worked out once, at the base size. Doubling both the frame and
                // the point must then give the same balance, since the disc scales with the frame.
                const PixelPoint point = *BalanceToWheelPosition(SettingsFor(WHEEL + words, size), balance, size);
                for (const int factor : {1, 2}) {
                    const RenderSettings settings =
                        SettingsFor(WHEEL + words, {size.width * factor, size.height * factor},
                                    {point.x * factor, point.y * factor});
                    EXPECT_TRUE(settings.handle.wheelMoved && settings.handle.exact);
                    ExpectBalance(settings.balance.whiteBalance, balance);
                }
            }
        }
    }
}

// By hand, in a UHD frame the disc has its centre at (2926, 1640) and a radius of 343.
TEST(BalanceWheel, AGreyOfLightOneTakesTheChromaUnderTheHandle) {
    // The handle sits 17.15 / 343 = 0.05 of the radius to the left of the centre and 6.86 / 343 =
    // 0.02 above it. The rim stands for a chroma of 0.5, so the expected values below are half of
    // these: -0.025 and 0.01.
    const RenderSettings settings = SettingsFor(WHEEL + "p428=1 p426=1", {3840, 2160}, {2926 - 17.15, 1640 - 6.86});
    const Picture output = [&] {
        RenderSettings plain = SettingsFor(AS_IT_COMES, {1, 1});
        // Just the balance is carried over, so that the wheel's other settings cannot touch the
        // pixel under test.
        plain.balance = settings.balance;
        return RenderDirectly(plain, Flat({1, 1}, Grey(0.5548f)));
    }();
    const auto [r, g, b, alpha] = output.At(0, 0);
    // Rec. 709 luma. The divisors below are 2 * (1 - 0.0722) and 2 * (1 - 0.2126), which turn the
    // colour differences into Cb and Cr.
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    EXPECT_NEAR((b - luma) / 1.8556, -0.025, 1e-4);
    EXPECT_NEAR((r - luma) / 1.5748, 0.01, 1e-4);
}

// With a radius of 343, a point 342 below the centre is on the disc and one 344 below is off it.
// The last point is inside the disc, but it is 75 percent across and down the frame, just as p459
// and p460 say, so it does not count as moved.
TEST(BalanceWheel, TheSlidersHoldUnlessTheHandleHasMovedOntoTheDisc) {
    const struct {
        const char* words;
        PixelPoint point;
        bool moved;
    } cases[] = {{"p458=2", {2926, 1640 + 342}, true},
                 {"p458=2", {2926, 1640 + 344}, false},
                 {"p458=2", {-1e9, 1e9}, false},
                 {"p458=1", {2926, 1640}, false},
                 {"p458=2 p459=75 p460=75", {2880, 1620}, false}};
    for (const auto& [words, point, moved] : cases) {
        const RenderSettings settings = SettingsFor(std::string("p461=4 p456=20 p457=5 ") + words, {3840, 2160}, point);
        EXPECT_EQ(settings.handle.wheelMoved, moved) << words;
        if (!moved) ExpectBalance(settings.balance.whiteBalance, {20, 5}, 0);
    }

    // The handle at the centre overrides the slider's 20 with a neutral balance. Finalized for a
    // frame of half the size, the same point falls far outside the smaller disc, and the slider's
    // value has to come back.
    RenderSettings settings = SettingsFor(WHEEL + "p456=20", {3840, 2160}, {2926, 1640});
    ExpectBalance(settings.balance.whiteBalance, {});
    FinalizeSettingsForFrame(settings, FULL_HD);
    ExpectBalance(settings.balance.whiteBalance, {20, 0}, 0);
}

TEST(BalanceWheel, TheHandleLiesOnTheDrawnMarkerAndDragsFromThere) {
    const RenderSettings settings = Analysed("p461=4 p456=60 p457=-10", Picture(FULL_HD));
    const OverlayImageView& image = settings.readings.scopeBox;
    const PixelPoint handle = *WheelHandlePixel(settings);
    EXPECT_EQ(WheelBox(settings), image.box);
    // The image's own coordinates start at its box's corner, hence the subtraction.
    EXPECT_EQ(IndexAt(image, int(handle.x) - image.box.left, int(handle.y) - image.box.top), 96);
    ExpectBalance(*WheelDragToBalance(SettingsFor("p461=4", FULL_HD), handle), {60, -10});
    // This is pixel (1464, 820), the middle of the disc in full HD, so dragging there must clear
    // the 60 and -10 set by the sliders.
    ExpectBalance(*WheelDragToBalance(settings, {1015 + 449, 568 + 252}), {});

    for (const RenderSettings& hidden : {SettingsFor("p461=3", FULL_HD), SettingsFor("p461=4", {188, 188})}) {
        // Fails if even one of the three has a value: a hidden wheel must offer no box, no handle
        // and no drag.
        EXPECT_FALSE(WheelBox(hidden) || WheelHandlePixel(hidden) || WheelDragToBalance(hidden, {}));
    }
}

TEST(BalanceSolver, StopsAtTheSlidersEnds) {
    const BalanceSolution solution = BalanceSolver({-0.3f, 0.2f}, {}, SettingsFor(AS_IT_COMES, FULL_HD));
    EXPECT_FALSE(solution.exact);
    // An exact comparison, since a solution that runs out of range must sit on the slider's end
    // and say that it is not exact.
    EXPECT_EQ(solution.balance.temperature, 250);
}

TEST(WhiteBalanceReading, UndoesAKnownCastWhateverIsSetAlready) {
    // A white wall over a dark red floor, lit through the opposite of +40 mireds and +8 CC.
    const Picture neutral = Painted({200, 30}, [](int, int y) {
        return y < 9 ? Grey(0.55f) : Rgb<float>{0.4f, 0.3f, 0.3f};
    });
    // The cast is made by the renderer itself, so the right answer is known: the negated sliders,
    // 40 and 8.
    const Picture cast = RenderDirectly(AS_IT_COMES + "p456=-40 p457=-8", neutral);
    // The second and third entries already carry a balance. The correction must still be 40 and 8
    // in total, not what remains after it.
    for (const char* words : {"", "p456=90 p457=-20 p8=1", "p7=0 p456=90"}) {
        const WhiteBalanceReading reading = Analysed(AS_IT_COMES + "p462=4 " + words, cast).readings.whiteBalance;
        ASSERT_TRUE(reading.valid) << words;
        ExpectBalance(reading.correction, {40, 8});
    }
    EXPECT_FALSE(Analysed(AS_IT_COMES + "p462=4 p336=1", cast).readings.whiteBalance.valid) << "the print is live";
}

TEST(WhiteBalanceReading, NeedsMoreThanAGlint) {
    // Seven bright pixels out of 14400 are too few to be taken for a white.
    const Picture glint = Painted({160, 90}, [](int x, int y) { return Grey(y == 0 && x < 7 ? 0.7f : 0.3f); });
    for (const Picture& picture : {glint, Picture({160, 90})}) {
        EXPECT_FALSE(Analysed(AS_IT_COMES + "p462=4", picture).readings.whiteBalance.valid);
    }
}

}  // namespace
}  // namespace kornavale
