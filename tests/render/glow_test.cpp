/*
 * Checks the halation and diffusion glows on small synthetic pictures whose right answer is known
 * or can be worked out one pixel at a time. The pictures are stated in linear light and encoded to
 * the working space's log code before they are rendered. The one-pixel functions run with planes
 * built here and without them, and both ways are held to the same result.
 */
#include <gtest/gtest.h>

#include "support/picture_planes.h"

namespace kornavale {
namespace {

const WorkingSpacePlan& WS = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);

// A last bit can move a tap on to the next pixel.
constexpr int PIXELS_WITH_A_MOVED_TAP = 3;

Picture::Pixel PixelOf(const Rgb<float>& light) {
    const Rgb<float> code = WsLinearToLog(light, WS);
    return {code.r, code.g, code.b, 1};
}

Rgb<float> LightOf(const Picture::Pixel& pixel) { return WsLogToLinear(Rgb<float>{pixel[0], pixel[1], pixel[2]}, WS); }

// Small lamps far apart: in corners, and on either side of the borders of blocks and tiles.
Picture NightScene(FrameSize size) {
    Picture scene(size, PixelOf({0.004f, 0.003f, 0.006f}));
    // The fixed lamps need a frame at least 451 wide and 33 high, for those at x = 450 and y = 32.
    for (const auto& [x, y] : {std::pair{0, 0}, {143, 15}, {304, 32}, {450, 9}, {size.width - 1, size.height - 1}}) {
        scene.At(x, y) = PixelOf({60, 40, 20});
    }
    return scene;
}

TEST(SoftKnee, LeavesZeroAndJoinsTheExcessAroundTheThreshold) {
    // Around a threshold of 2, light of 1.856 still gives nothing, 2 gives 0.027 where a hard cut
    // would give 0, and 2.144 already gives its whole excess of 0.144. At a threshold of 0, light
    // of 0.3 comes through whole.
    const struct {
        float light, threshold, expected;
    } cases[] = {{-1, 2, 0}, {1.856f, 2, 0}, {2, 2, 0.027f}, {2.144f, 2, 0.144f},
                 {5, 2, 3},  {-1, 0, 0},     {0.3f, 0, 0.3f}};
    for (const auto& [light, threshold, expected] : cases) EXPECT_NEAR(SoftKnee(light, threshold), expected, 1e-6f);
}

TEST(Halation, SkipsNoTapThatTheOnePixelFormCounts) {
    const Picture scene = NightScene({601, 41});
    const Planes picture = PlanesOf(scene);
    for (const char* words : {"", "p55=3 p4=0", "p453=1 p97=2.5 p55=2 p343=0.5 p344=1", "p346=20 p341=1 p342=0.5"}) {
        RenderSettings settings = SettingsOf(IN_WORKING_SPACE + "size=601x41 p93=1 " + words);
        const HalationPlan& plan = settings.halation;
        const auto planeOf = [&](auto valueAt) {
            return PlanesOf(scene.size, 1, [&](int x, int y, int) { return valueAt(x, y); });
        };
        const Planes luma =
            planeOf([&](int x, int y) { return StageLuma(At<float>(picture.Image(), x, y), WS, plan.redMix); });
        // The blur runs along rows of the luma first, then down columns of that result, so the
        // planes must be built in this order.
        const Planes rows = planeOf([&](int x, int y) { return HalationRowPass(luma.Plane(0), x, y, plan); });
        const Planes aura = planeOf([&](int x, int y) { return HalationColumnPass(rows.Plane(0), x, y, plan); });
        const auto pixelAt = [&](int x, int y) {
            // Odd rows get the luma plane and even rows an empty one, so a single comparison
            // covers the pixel function with a ready luma and without.
            return HalationPixel<float>(picture.Image(), y % 2 ? luma.Plane(0) : PlaneView{}, aura.Plane(0), x, y, plan,
                                        WS);
        };
        EXPECT_LE(PixelsDepartingFrom(settings, scene, pixelAt), PIXELS_WITH_A_MOVED_TAP) << words;
    }
}

TEST(Halation, SamplesTheSameAuraThatItBlurs) {
    const Picture wall({200, 4}, PixelOf(Grey(1.65f)));  // 1 over the threshold
    const Planes picture = PlanesOf(wall);
    RenderSettings settings = SettingsOf(IN_WORKING_SPACE + "size=200x4 p93=1 p383=2 p95=0 p341=2");
    float sampled = 0;
    for (int x = 0; x < wall.size.width; ++x) {
        // Without planes the function samples the aura itself, so only the mean over the row is
        // held to the expected value. It is taken in linear light, as a mean of log codes would
        // come out different.
        const Rgb<float> pixel = HalationPixel<float>(picture.Image(), {}, {}, x, 0, settings.halation, WS);
        sampled += WsLogToLinear(pixel.r, WS) / ToFloat(wall.size.width);
    }
    // This comes to about 3.379; the sampled mean must meet it to 0.02, the render to 1e-4.
    const float expected = 1.65f + 4 * (1 - std::exp(-2.0f)) / 2;
    EXPECT_NEAR(sampled, expected, 0.02f);
    EXPECT_NEAR(LightOf(RenderDirectly(settings, wall).At(100, 2)).r, expected, 1e-4f);
}

TEST(Halation, TakesItsColourFromTheLayerNextToTheBase) {
    const struct {
        const char* words;
        Rgb<float> tint;
    } cases[] = {
        {"p390=2", {1, 0.25f, 0.06f}},        {"p390=9", {1, 0.55f, 0.2f}}, {"p390=6", {0.457246f, 0.19172f, 1}},
        {"p390=6 p417=2", {1, 0.25f, 0.06f}}, {"p390=8", {1, 1, 1}},        {"p390=8 p383=2", {1, 0.25f, 0.06f}},
    };
    const Picture wall({64, 4}, PixelOf(Grey(4.0f)));
    for (const auto& [words, tint] : cases) {
        // Taking off the wall's own light of 4 leaves the halo alone, and dividing by its largest
        // channel below removes its strength, so only the colour is compared.
        const Rgb<float> halo =
            LightOf(RenderDirectly(IN_WORKING_SPACE + "p93=1 p95=200 " + words, wall).At(9, 2)) - 4.0f;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(halo[c] / LargestChannel(halo), tint[c], 1e-3f) << words;
    }
}

TEST(Diffusion, RendersAsTheOnePixelFormDoes) {
    const Picture scene = NightScene({521, 34});
    const Planes picture = PlanesOf(scene);
    const Planes linear = PlanesOf(scene.size, 3, [&](int x, int y, int c) { return LightOf(scene.At(x, y))[c]; });
    for (const char* words : {"p429=6", "p429=10 p101=1 p136=2 p139=0 p140=40 p142=0.5 p143=0.5"}) {
        RenderSettings settings = SettingsOf(IN_WORKING_SPACE + "size=521x34 " + words);
        const auto pixelAt = [&](int x, int y) {
            return DiffusionPixel<float>(picture.Image(), y % 2 ? linear.Image() : ImageView{}, x, y,
                                         settings.diffusion, WS);
        };
        EXPECT_LE(PixelsDepartingFrom(settings, scene, pixelAt), PIXELS_WITH_A_MOVED_TAP) << words;
    }
}

TEST(Diffusion, EveryFilterSpreadsALampAndLeavesAnEvenWallAlone) {
    const Picture wall({48, 8}, PixelOf(Grey(MID_GRAY_LIGHT)));
    Picture lit = wall;
    lit.At(24, 4) = PixelOf(Grey(50.0f));
    const int items = ChoiceCount(RowOf(Param::DiffusionFilter));
    // The loop indexes the looks by item - 1, so a menu with more items than looks would read past
    // their end.
    ASSERT_EQ(std::ssize(DIFFUSION_LOOKS), items);
    for (int item = 2; item <= items; ++item) {
        const std::string words = IN_WORKING_SPACE + "p429=" + std::to_string(item);
        const Picture even = RenderDirectly(words, wall), spread = RenderDirectly(words, lit);
        // Only the lift of the white filters reaches mid grey, and it does so evenly.
        const bool lifted = DIFFUSION_LOOKS[item - 1].liftKnee > 1;
        EXPECT_NEAR(even.At(25, 4)[1], wall.At(25, 4)[1], lifted ? 0.01f : 1e-5f) << words;
        // Compared with the filtered even wall, not the wall itself, so that a filter's lift,
        // which both renders share, cannot pass for spread light.
        EXPECT_GT(spread.At(25, 4)[1], even.At(25, 4)[1] + 0.005f) << words;
        EXPECT_LT(spread.At(24, 4)[1], lit.At(24, 4)[1]) << words;
    }
}

}  // namespace
}  // namespace kornavale
