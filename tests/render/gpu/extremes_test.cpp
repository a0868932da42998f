#include "render/gpu/gpu_fixture.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

using GpuExtremes = GpuTest;

// Three round lamps with flat tops on a dim wall, at `code` times the given colours.
Picture LampsOnAWall(FrameSize size, float code) {
    constexpr Rgb<float> LAMPS[] = {{1, 0.833f, 0.667f}, {1, 0.917f, 0.833f}, {1, 1, 1}};
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) picture.At(x, y) = {0.3f + 0.002f * x, 0.32f, 0.34f + 0.003f * y, 1};
    }
    const int radius = size.height / 10;
    for (int lamp = 0; lamp < std::ssize(LAMPS); ++lamp) {
        const int centreX = size.width * (2 * lamp + 1) / 6, centreY = size.height / 2;
        for (int y = centreY - radius; y <= centreY + radius; ++y) {
            for (int x = centreX - radius; x <= centreX + radius; ++x) {
                if (Square(x - centreX) + Square(y - centreY) > Square(radius)) continue;
                const Rgb<float> colour = LAMPS[lamp] * code;
                picture.At(x, y) = {colour.r, colour.g, colour.b, 1};
            }
        }
    }
    return picture;
}

testing::AssertionResult DeviceMatchesTheCpu(const std::string& words, const Picture& source) {
    Shot shot = ShotOf(words);
    shot.size = source.size;
    RenderSettings onCpu = SettingsOf(shot);
    const Picture expected = RenderDirectly(onCpu, source);
    RenderSettings onDevice = SettingsOf(shot);
    const DevicePicture deviceSource(source), output{Picture(shot.size)};
    onDevice.source = deviceSource.Frame();
    if (GpuRenderDriver(onDevice, output.Frame()) != Status::Ok) return testing::AssertionFailure() << "no render";
    return AreAlike(output.Read(), expected) << " for " << words;
}

// Under Canon Log 3 a code value of 6 is light of some 1e14, and the warm lamps' green and blue decode to none at all.
// Denoised, such a channel is what is left of sums of the others, and film sharpness spreads it.
TEST_F(GpuExtremes, LampsOfTheBrightestLogThroughSharpnessAndDenoise) {
    for (const char* film : FILM_ROUTES) {
        EXPECT_TRUE(DeviceMatchesTheCpu(std::string("p428=9 p78=1 p233=1") + film, LampsOnAWall({96, 54}, 6)));
    }
}

// Every pixel a lamp or dark, so that each tap of a glow that lands one pixel off shows.
Picture BrightCheckerboard(FrameSize size) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const float code = (x + y) % 2 != 0 ? 1.0f : 0.2f;
            picture.At(x, y) = {code, code, code, 1};
        }
    }
    return picture;
}

// ACEScct, and a strong diffusion filter, whose taps reach far.
TEST_F(GpuExtremes, GlowTapsLandOnTheCpusPixels) {
    EXPECT_TRUE(DeviceMatchesTheCpu("p428=2 p429=5", BrightCheckerboard({960, 540})));
}

}  // namespace
}  // namespace kornavale
