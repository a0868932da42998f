// The passes that filter whole blocks of noise, against the pixel functions that hash every node on the spot.
#include <gtest/gtest.h>

#include "base/lane_width.h"
#include "chain/colour_chain.h"
#include "chain/film_segments.h"
#include "chain/output_stage.h"
#include "pictures/chart.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

// The reference for one pixel: the stages are called one after the other, with the noise computed
// for this pixel alone. The source goes along to the last step, where the master strength mixes it
// with the look.
Rgb<float> PlainPixel(const PixelSettings& settings, const Rgb<float>& source, int x, int y) {
    Rgb<float> pixel = LookSegmentPixel(settings, DecodeBalancePixel(settings, source), x, y);
    if (settings.dyeCloudOn) {
        const Rgb<float> field = DyeCloudFieldAt(settings, x, y, settings.weave.textureShift);
        pixel = DyeCloudPixel(pixel, field, settings.dyeClouds, settings.ws);
    }
    return FinishPixel(settings, SecondSegmentPixel(settings, pixel, x, y), source, x, y, settings.masterStrength);
}

// Over a scatter of pixels that meets every lane and every row.
float WorstDifference(const PixelSettings& settings, const Picture& source, const Picture& rendered) {
    const int count = source.size.width * source.size.height;
    float worst = 0;
    // The step is odd, so it shares no factor with a lane width that is a power of two. At 1921x35
    // it is 67235 / 1500 = 44, made 45; at 37x21 it is 1, and each pixel is compared. Starting at
    // the last index takes in the far corner.
    for (int index = count - 1; index >= 0; index -= (count / 1500) | 1) {
        const int x = index % source.size.width, y = index / source.size.width;
        const Picture::Pixel& given = source.At(x, y);
        const Rgb<float> expected = PlainPixel(settings, {given[0], given[1], given[2]}, x, y);
        for (int i = 0; i < 3; ++i) worst = Max(worst, Abs(rendered.At(x, y)[i] - expected[i]));
    }
    return worst;
}

TEST(NoisePasses, MatchThePixelFunctionsAtEveryLaneWidth) {
    constexpr struct {
        const char* name;
        const char* words;
        TextureShift shift;
    } CASES[] = {
        {"usual grain", "size=1921x35 p47=1"},
        {"clumped", "size=3841x9 p47=1 p382=3", {-7.3f, 2.6f}},
        {"clumped, finer than pixels", "size=701x37 p47=1 p382=3 p52=0"},
        {"the largest", "size=8191x5 p47=1 p382=3 p50=8 p55=3 p120=2 p52=0", {40.5f, -31.2f}},
        {"every noise in mono", "size=1001x34 p47=1 p382=2 p50=3 p51=0.4 p120=1.6 p121=0.3", {0.4f, -0.7f}},
        {"not crisp, upright", "size=19x1203 p47=1 p50=2 p467=0 p52=0 p121=0.5"},
        {"the finest that is averaged", "size=233x33 p47=1 p51=0.5 p121=0.2 p52=0"},
        {"clumped, partly point sampled", "size=151x40 p47=1 p50=3 p52=0"},
        {"point sampled", "size=37x21 p47=1 p50=1.5 p51=0.3 p121=0.2"},
        {"one pixel", "size=1x1 p47=1 p50=8"},
        {"clouds of both forms", "size=1921x33 p190=1 p192=8 p352=0.5", {3.3f, -1.1f}},
        {"large clouds", "size=4001x7 p190=1 p192=8 p55=3 p385=6 p193=25 p352=0"},
    };
    for (const auto& [name, words, shift] : CASES) {
        RenderSettings settings = SettingsOf(words);
        // Set by hand over what the words gave, so that the texture moves by fractions of a pixel,
        // and in negative directions too, whatever the gate weave would choose. Cases that name no
        // shift get the default one.
        settings.weave.textureShift = shift;
        const Picture source = ChartFrame(settings.frame, 0);
        for (const int width : COMPILED_LANE_WIDTHS) {
            // A width that is refused here is skipped, not failed.
            if (!UseLaneWidth(width)) continue;
            // The render is an argument, so it has finished before WorstDifference reads the
            // settings.
            EXPECT_LT(WorstDifference(settings, source, RenderDirectly(settings, source)), 5e-5f)
                << name << " at lane width " << width;
        }
    }
}

}  // namespace
}  // namespace kornavale
