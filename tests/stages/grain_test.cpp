/*
 * Checks the grain noise by measurement and the grain settings by their flags. The noise must have
 * the variance that a closed form predicts, and its coarse layer must hold between some frames
 * while the fine one changes.
 */
#include <gtest/gtest.h>

#include "support/direct_render.h"

namespace kornavale {
namespace {

// Over pixels far enough apart to share no node.
double VarianceOf(const Noise<CoarseLattice>& noise) {
    constexpr int SIDE = 150;
    double squares = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            squares += Square(NoiseAt<1>(noise, 13.37f * ToFloat(x - 70), 11.71f * ToFloat(y - 70)).channel[0]);
        }
    }
    // The mean square is the variance only because the noise is taken to have a mean of zero. For
    // Gaussian values, 22500 samples leave a relative error of about sqrt(2 / 22500), or 0.009,
    // well within the 0.04 allowed.
    return squares / (SIDE * SIDE);
}

// The factor is a closed form that the averaging knows nothing of.
TEST(LatticeNoise, HasTheVarianceThatAveragingOverAPixelLeaves) {
    for (const float cell : {4.1f, 1.3f, 0.7f, 0.3f, 0.12f, 0.05f}) {
        const double variance = VarianceOf({GaussianNoiseGrid({cell, cell}, 1), {{5, 6, 7}}});
        EXPECT_NEAR(variance / Square(NoiseVarianceFactor(cell)), 1, 0.04) << "cells of " << cell;
    }
}

TEST(Grain, HoldsItsCoarseLayerWhileTheFineOneMoves) {
    const auto noiseAt = [](const std::string& words) {
        const GrainNoisePlan plan = SettingsOf("size=1920x1080 p47=1 p128=3 " + words).grain.noise;
        return std::pair(FineGrainNoise(100, 50, plan).g, CoarseGrainNoise(100, 50, plan).r);
    };
    EXPECT_NE(noiseAt("frame=3").first, noiseAt("frame=5").first);
    // Frames 3 and 5 share a coarse value, and 6 begins another. With p53=0 both layers stay the
    // same from frame 3 to 7.
    EXPECT_EQ(noiseAt("frame=3").second, noiseAt("frame=5").second);
    EXPECT_NE(noiseAt("frame=5").second, noiseAt("frame=6").second);
    EXPECT_EQ(noiseAt("frame=3 p53=0"), noiseAt("frame=7 p53=0"));
}

TEST(SilverStocks, HaveMonoGrainAndNoDyeCloudsUnlessAnotherStockIsNamed) {
    const RenderSettings matched = SettingsOf("p390=11 p47=1 p52=0 p190=1");
    EXPECT_TRUE(matched.grain.noise.mono);
    EXPECT_FALSE(matched.dyeCloudOn);
    // Only p382 and p385 are new here, so they alone lift what p390=11 brought about.
    const RenderSettings named = SettingsOf("p390=11 p47=1 p52=0 p190=1 p382=3 p385=3");
    EXPECT_FALSE(named.grain.noise.mono);
    EXPECT_TRUE(named.dyeCloudOn);
}

}  // namespace
}  // namespace kornavale
