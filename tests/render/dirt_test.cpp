/*
 * Renders dirt on an evenly grey wall, where any departure from the grey is a speck. The tests
 * compare the full render with a calculation for each pixel alone, check which settings give light
 * or dark specks, and check how the frame number changes the pattern.
 */
#include <gtest/gtest.h>

#include "chain/film_segments.h"
#include "support/picture_planes.h"

namespace kornavale {
namespace {

constexpr float WALL = 0.3f;

Picture Wall(FrameSize size) { return Picture(size, {WALL, WALL, WALL, 1}); }

TEST(Dirt, PaintsWhatEachPixelWouldFind) {
    // The largest specks outgrow the cells that are searched, and the projector moves them across tiles.
    for (const char* words : {"size=601x70 p60=8 p55=3 p130=1", "size=601x70 p71=1 p72=0.5 p76=2 frame=3",
                              "size=40x30 p60=8 p55=3 p65=0.5"}) {
        RenderSettings settings = SettingsOf(IN_WORKING_SPACE + "p57=1 p59=30 p61=30 " + words);
        // Works out the pixel from its position alone, without tiles, and so serves as the
        // reference.
        const auto pixelAt = [&](int x, int y) { return DirtAndFadePixel(settings, Grey(WALL), x, y, Specks::Both); };
        // A last bit can decide whether a speck's rim shows.
        EXPECT_LE(PixelsDepartingFrom(settings, Wall(settings.frame), pixelAt), 2) << words;
    }
}

TEST(Dirt, ShowsOnlyTheSpecksThatAreAskedFor) {
    // With p59 and p61 both 0 there are no specks, unless p58 is set, which brings both kinds.
    // Either p65=0 or p129=0 removes them all.
    const struct {
        const char* words;
        bool light, dark;
    } cases[] = {
        {"p59=30 p61=0", true, false},         {"p59=0 p61=30", false, true},
        {"p59=0 p61=0", false, false},         {"p59=0 p61=0 p58=7", true, true},
        {"p59=30 p61=30 p65=0", false, false}, {"p59=30 p61=30 p129=0", false, false},
        {"p59=30 p61=0 p336=1", true, false},  {"p59=30 p61=30 p336=1", true, true},
    };
    const Picture wall = Wall({256, 128});
    for (const auto& [words, light, dark] : cases) {
        // Without p57=1 the wall stays even, so one pixel stands for all. The case's other
        // settings are kept, as they may shift the grey itself.
        const float clean = RenderDirectly(IN_WORKING_SPACE + words, wall).At(0, 0)[1];
        const Picture dirty = RenderDirectly(IN_WORKING_SPACE + "p57=1 p55=3 " + words, wall);
        // The margin of 1e-4 keeps rounding from counting as a speck.
        EXPECT_EQ(std::ranges::any_of(dirty.pixels, [&](auto pixel) { return pixel[1] > clean + 1e-4f; }), light)
            << words;
        EXPECT_EQ(std::ranges::any_of(dirty.pixels, [&](auto pixel) { return pixel[1] < clean - 1e-4f; }), dark)
            << words;
    }
}

TEST(Dirt, AnimatesByAddingTheFrameNumberToItsSeed) {
    const auto render = [](const char* words) {
        return RenderDirectly(IN_WORKING_SPACE + "p57=1 p58=7 p55=3 " + words, Wall({128, 64}));
    };
    // 3 + 4 gives the same seed as 7 alone, where p64=0 leaves frame 90 out of the sum.
    EXPECT_TRUE(render("p357=3 frame=4") == render("p357=7 frame=90 p64=0"));
    // 3 + 5 gives 8, and so another pattern.
    EXPECT_FALSE(render("p357=3 frame=4") == render("p357=3 frame=5"));
}

}  // namespace
}  // namespace kornavale
