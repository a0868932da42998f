// Creative LUTs and exported ones, against OpenColorIO.
#include <OpenColorIO/OpenColorIO.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/lane_width.h"
#include "base/number_text.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/lut_cache.h"
#include "files/lut_export.h"
#include "files/lut_id.h"
#include "pictures/chart.h"
#include "support/cube_text.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

namespace ocio = OCIO_NAMESPACE;

// The chain leaves a picture alone, up to the creative LUT.
const std::string PASS_THROUGH = "p428=1 p426=1 p389=0";

// Takes the picture by value and changes that copy. The raw config adds no colour conversion, so
// the result is the file's transform alone, and applyRGB leaves the fourth value of each pixel as
// it was.
Picture ThroughOpenColorIo(const std::string& cubePath, Picture picture) {
    const auto file = ocio::FileTransform::Create();
    file->setSrc(cubePath.c_str());
    file->setInterpolation(ocio::INTERP_TETRAHEDRAL);
    const auto processor = ocio::Config::CreateRaw()->getProcessor(file)->getDefaultCPUProcessor();
    for (Picture::Pixel& pixel : picture.pixels) processor->applyRGB(pixel.data());
    return picture;
}

// Loads the file, and returns the words of a shot that shows it.
std::string Using(const std::string& cubePath) {
    // The id is passed as two whole numbers, one for each parameter, written without decimals so
    // that joining them gives the same id again.
    const LutIdHalves id = SplitLutId(LutCacheInstance().CubeLutLoad(cubePath).id);
    return PASS_THROUGH + " p395=1 p400=" + FixedText(id.upper, 0) + " p401=" + FixedText(id.lower, 0);
}

class LutFiles : public testing::Test {
protected:
    ScratchFolder folder;
    ScriptedUser user;  // for the library's home
};

TEST_F(LutFiles, ACreativeLutIsInterpolatedAsOpenColorIoDoes) {
    // Unrelated nodes, so that a wrong tetrahedron shows.
    std::string cube = "LUT_3D_SIZE 5\nDOMAIN_MIN -0.25 0 0.125\nDOMAIN_MAX 1.25 1 0.875\n";
    // 5 x 5 x 5 nodes of three numbers make 375. Each is a step of 1/999 between 0 and 1, and
    // every third one ends its line.
    for (int i = 0; i < 375; ++i) cube += FixedText(Scramble(i) % 1000 / 999.0, 6) + (i % 3 == 2 ? "\n" : " ");
    const std::string path = folder.Write("noise.cube", cube);
    const std::string words = Using(path);
    // Sixteenths, which also give ties between fractions and values outside the domain.
    Picture source({67, 61});
    // Values run from -0.5 to 1.5, beyond the domain of each channel on both sides. The index
    // counts colour values: i / 3 is the pixel and i % 3 the channel, so the fourth value is not
    // touched. A row of 67 pixels is no multiple of 4, 8 or 16, which leaves a remainder at the
    // end of the row.
    for (std::uint32_t i = 0; i < source.pixels.size() * 3; ++i)
        source.pixels[i / 3][i % 3] = Scramble(i) % 33 / 16.0f - 0.5f;

    const Picture expected = ThroughOpenColorIo(path, source);
    for (const int width : COMPILED_LANE_WIDTHS) {
        // A width that cannot be selected here is skipped, not failed.
        if (!UseLaneWidth(width)) continue;
        EXPECT_LT(LargestDifference(RenderDirectly(words, source), expected), 1e-5f) << width;
    }
}

TEST_F(LutFiles, AnInputRangeStretchesTheLutAsInOpenColorIo) {
    // The nodes are the corners of the cube in file order, red changing fastest, so the LUT
    // returns its input once the range is mapped to 0 to 1. What remains to be seen is the stretch
    // itself.
    const std::string path = folder.Write("range.cube",
                                          "LUT_3D_SIZE 2\nLUT_3D_INPUT_RANGE -1.0 3.0\n"
                                          "0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
    Picture source({5, 1});
    source.pixels = {{-1, 0, 1, 1}, {0, 1, 2, 1}, {3, -0.5f, 0.5f, 1}, {2.2f, 1.4f, -0.2f, 1}, {9, -9, 0, 1}};
    Picture expected = source;
    for (Picture::Pixel& pixel : expected.pixels) {
        // The range -1 to 3 is 4 wide: 2.2 becomes 3.2 / 4 = 0.8, while 9 and -9 end at 1 and 0.
        for (int c = 0; c < 3; ++c) pixel[c] = std::clamp((pixel[c] + 1) / 4, 0.0f, 1.0f);
    }
    // Both results are held against plain arithmetic, so an error common to the two would show as
    // well.
    EXPECT_LT(LargestDifference(ThroughOpenColorIo(path, source), expected), 1e-6f);
    EXPECT_LT(LargestDifference(RenderDirectly(Using(path), source), expected), 1e-6f);
}

TEST_F(LutFiles, TheSwitchAndTheMixGovernTheLutAndNoPixelEscapesIt) {
    const std::string words = Using(folder.Write("white.cube", FlatCubeText("1")));
    const Picture grey({3, 1}, {0.5f, 0.5f, 0.5f, 1});
    // The LUT turns everything to 1, and a mix of 25 goes a quarter of the way there: 0.5 + 0.25 *
    // 0.5 = 0.625, which a float holds exactly.
    EXPECT_EQ(RenderDirectly(words + " p397=25", grey).At(0, 0)[0], 0.625f);
    EXPECT_EQ(RenderDirectly(words + " p395=0", grey), grey);
    // Replaces one half of the id, so that it names no loaded LUT. The picture must then pass
    // unchanged.
    EXPECT_EQ(RenderDirectly(words + " p400=1", grey), grey);
    // All nodes are 1, so whatever the lookup does with NaN, infinity or a huge negative value, a
    // pixel that went through the LUT is white.
    EXPECT_EQ(RenderDirectly(words, Picture({3, 1}, {NAN, INFINITY, -3e38f, 1})), Picture({3, 1}, {1, 1, 1, 1}));
}

TEST_F(LutFiles, RendersKeepTheirLutWhileOthersAreLoadedAndEvicted) {
    // More than the eight LUTs that the cache holds at once, so that loading them in turn keeps
    // evicting some.
    constexpr int LUTS = 12;
    std::vector<std::string> paths, words;
    for (int lut = 0; lut < LUTS; ++lut) {
        // LUT number n gives n at all its nodes, so a rendered value tells which LUT was used.
        paths.push_back(folder.Write(std::to_string(lut), FlatCubeText(std::to_string(lut))));
        words.push_back(Using(paths.back()));
    }
    const Picture source({40, 20});
    std::vector<std::thread> renders;
    for (int thread = 0; thread < 4; ++thread) {
        renders.emplace_back([&, thread] {
            for (int turn = 0; turn < 3 * LUTS; ++turn) {
                // The threads start at LUTs 0, 3, 6 and 9 and go round all twelve three times, so
                // they tend to want different LUTs at any moment.
                const int lut = (thread * 3 + turn) % LUTS;
                EXPECT_EQ(RenderDirectly(words[lut], source).At(39, 19)[1], lut);
            }
        });
    }
    // Loads on this thread while the others render. The joins below must come before the function
    // ends, because the threads hold references to words and source.
    for (int turn = 0; turn < 5 * LUTS; ++turn) LutCacheInstance().CubeLutLoad(paths[turn % LUTS]);
    for (std::thread& render : renders) render.join();
}

TEST_F(LutFiles, AnExportGivesOpenColorIoTheRendersColourAtEveryNode) {
    const std::string look = "p428=22 p336=1 p390=2 p7=1 p8=0.5 p360=1 p389=80 p426=2";
    std::string text;
    {
        // The block limits the decimal comma to the writing of the file. The numbers must still
        // come out with points for OpenColorIO to read them.
        const DecimalCommaLocale locale;
        // The export has two settings more than the render below, which uses look alone. The
        // comparison holds only if those two leave the LUT as it is.
        text = CubeLutWriter(SettingsOf(look + " p47=1 p31=1"), 33);
    }
    // 35937 is 33 cubed, one line for each node, and the other 21 lines are the header.
    EXPECT_EQ(std::ranges::count(text, '\n'), 21 + 35937);
    EXPECT_NE(text.find("TITLE \"Kornavale camera-encoded to Rec.709 (Gamma 2.4, Clip)\"\n"), text.npos);

    Picture nodes({33 * 33, 33});
    // One pixel for each node, so no interpolation error enters. The integer divisions come before
    // the division by 32: pixel 1100 gives 1, 0 and 11, thus 1/32, 0 and 11/32. The order of the
    // pixels need not follow the file, as both sides get the same picture.
    for (int i = 0; i < 35937; ++i) nodes.pixels[i] = {i / 1089 / 32.0f, i / 33 % 33 / 32.0f, i % 33 / 32.0f, 1};
    EXPECT_LT(
        LargestDifference(ThroughOpenColorIo(folder.Write("look.cube", text), nodes), RenderDirectly(look, nodes)),
        1e-4f);
}

}  // namespace
}  // namespace kornavale
