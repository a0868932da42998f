/*
 * Checks how a Shot reads its words, and that the comparison with the expected pictures is strict
 * enough to be of use.
 */
#include "pictures/shot.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "pictures/chart.h"
#include "support/picture_cases.h"

namespace kornavale {
namespace {

TEST(Shot, RefusesWordsThatMakeNoSense) {
    // Some miss narrowly: p49 ends at 200 and p47 is 0 or 1, while p438 needs two numbers.
    for (const char* word : {"p9999=1", "gSetup=1", "p49", "p49=201", "p49=nan", "p49=1x", "p390=0", "p390=1.5",
                             "p47=2", "p438=1", "size=0x5", "size=64"}) {
        EXPECT_THROW(Shot().Read(word), std::runtime_error) << word;
    }
}

TEST(Shot, TakesNtscRatesAtTheirExactValue) {
    const std::pair<const char*, double> rates[] = {
        {"fps=23.976", 24000.0 / 1001},
        {"fps=29.97", 30000.0 / 1001},
        {"fps=59.94", 60000.0 / 1001},
        {"fps=24", 24},
        {"fps=25", 25},
        {"fps=23.98", 23.98},
        {"fps=12.5", 12.5},
    };
    // Compared without tolerance: 23.976 must become 24000 / 1001, about 23.976024, while 23.98
    // stays as typed.
    for (const auto& [word, rate] : rates) EXPECT_EQ(Shot().Read(word).frameRate, rate) << word;
}

TEST(PictureCases, AreAllThereAndCatchASmallError) {
    EXPECT_EQ(PictureCases().size(), 102u);
    // This case leaves the chart as it is.
    const Shot& shot = PictureCase("colour/camera-01");
    Picture picture = ChartFrame(shot.size, shot.frame);
    EXPECT_TRUE(MatchesExpected(shot, picture));
    // One channel off by 0.0002 must be enough to fail.
    for (Picture::Pixel& pixel : picture.pixels) pixel[2] += 2e-4f;
    EXPECT_FALSE(MatchesExpected(shot, picture));
}

}  // namespace
}  // namespace kornavale
