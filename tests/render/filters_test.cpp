// Sharpness, print softness and adjacency. The picture test has their looks; here are their laws and their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/lane_width.h"
#include "chain/colour_chain.h"
#include "pictures/chart.h"
#include "platform/planes.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

// A single pixel, a narrow column, two long rows and a small block, so that the taps cross the
// borders on one side or on all.
constexpr FrameSize AWKWARD_SIZES[] = {{1, 1}, {3, 37}, {531, 2}, {34, 9}};

// Designed for a large frame and used on the source's, so that the taps reach well beyond it.
RenderSettings WideSettings(const std::string& words, const Picture& source) {
    RenderSettings settings = SettingsOf("size=2400x1350 p426=1 " + words);
    // Replaced after SettingsOf has worked out the filters for the large size. Setting the small
    // size from the start would shrink them with it.
    settings.frame = source.size;
    return settings;
}

template <class PixelAt>
Planes Paint(FrameSize size, const PixelAt& pixelAt) {
    // One plane for each colour channel, filled pixel by pixel to give the plain reference that
    // the tiled render must match.
    Planes planes(size, 3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) Store(planes.Image().Row(y), x, pixelAt(x, y));
    }
    return planes;
}

// Runs the steps before the spatial filters, giving the planes that those filters read.
Planes FirstSegment(const PixelSettings& settings, const Picture& source) {
    return Paint(source.size, [&](int x, int y) {
        return LookSegmentPixel(settings, DecodeBalancePixel(settings, FetchHostPixel(FrameOf(source), x, y)), x, y);
    });
}

void ExpectRenderAtEveryLaneWidth(RenderSettings& settings, const Picture& source, const Planes& expected) {
    for (const int width : COMPILED_LANE_WIDTHS) {
        if (!UseLaneWidth(width)) continue;
        const Picture picture = RenderDirectly(settings, source);
        for (int y = 0; y < source.size.height; ++y) {
            for (int x = 0; x < source.size.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    // The assertion leaves this helper at the first wrong value, so a broken
                    // picture does not report every pixel.
                    ASSERT_NEAR(picture.At(x, y)[c], expected.Plane(c).Row(y)[x], 5e-5)
                        << "at " << x << "," << y << " of " << source.size.width << " columns, " << width << " lanes";
                }
            }
        }
    }
}

TEST(GaussianKernel, HasTheFrequencyResponseOfAGaussian) {
    // A sigma that is negative or close to zero gives no taps, which means no filtering. The
    // counts change just above 2, from 7 taps to 10.
    const struct {
        float sigma;
        int taps;
    } cases[] = {{-1, 0}, {1e-4f, 0}, {0.3f, 7}, {1, 7}, {2, 7}, {2.0001f, 10}, {40, 161}};
    for (const auto& [sigma, taps] : cases) {
        const GaussianKernel kernel = BuildGaussianKernel(sigma);
        EXPECT_EQ(kernel.taps, taps) << sigma;
        for (const float frequency : {0.0f, 0.03f, 0.5f, std::numbers::pi_v<float> / 2}) {
            // Filtering a cosine around its peak gives the kernel's response at that frequency.
            const float response = ConvolveLine(kernel, [&](int i) { return std::cos(frequency * ToFloat(i)); });
            // For a sigma of 2 and a frequency of 0.5 this is exp(-0.5), about 0.607.
            const float wanted = taps == 0 ? 1 : std::exp(-Square(sigma * frequency) / 2);
            // At frequency 0 the response is the sum of the weights. It is held more tightly,
            // because an error there would change the brightness of even areas.
            EXPECT_NEAR(response, wanted, frequency == 0 ? 1e-5 : 5e-3) << sigma << " at " << frequency;
        }
    }
    const GaussianKernel capped = BuildGaussianKernel(5000);
    // The taps stop at 4096 however large sigma is, and the shortened kernel must still add up to
    // 1.
    EXPECT_EQ(capped.taps, 4096);
    EXPECT_NEAR(ConvolveLine(capped, [](int) { return 1.0f; }), 1, 1e-4);
}

TEST(Sharpness, TilesMatchTheDirectVariants) {
    for (const FrameSize size : AWKWARD_SIZES) {
        const Picture source = ChartFrame(size, 0);
        RenderSettings settings = WideSettings("p78=1 p55=3 p80=1.5 p353=0.7 p356=0.8", source);
        const Planes code = FirstSegment(settings, source);
        // The same picture in linear light, which the sharpening reads beside the encoded planes.
        const Planes light =
            Paint(size, [&](int x, int y) { return WsLogToLinear(At<float>(code.Image(), x, y), settings.ws); });
        const auto direct = [&](const ImageView& lightPlane, int x, int y) {
            return MtfPixel(code.Image(), lightPlane, x, y, settings.sharpness, settings.ws);
        };
        ExpectRenderAtEveryLaneWidth(settings, source,
                                     Paint(size, [&](int x, int y) { return direct(light.Image(), x, y); }));
        // The light plane may be left out. The result must then agree with the one that was given
        // the plane.
        EXPECT_NEAR(direct({}, 0, 0).r, direct(light.Image(), 0, 0).r, 1e-6);
    }
}

TEST(PrintSoftness, TilesMatchTheDirectVariant) {
    for (const FrameSize size : AWKWARD_SIZES) {
        const Picture source = ChartFrame(size, 0);
        RenderSettings settings = WideSettings("p78=1 p55=2 p336=1 p25=100", source);
        // Sharpening is turned off after the settings are made, since the reference below leaves
        // it out, while p78=1 is still needed for the softness.
        settings.mtfOn = false;
        const Planes exposure = FirstSegment(settings, source);
        // The softness acts on the negative's densities, not on the exposure, so the reference
        // converts first and filters afterwards.
        const Planes densities = Paint(size, [&](int x, int y) {
            return NegativeDensityPixel(At<float>(exposure.Image(), x, y), settings.film.curves, settings.ws);
        });
        const Planes printed = Paint(size, [&](int x, int y) {
            const Rgb<float> soft = PrintMtfDensPixel(densities.Image(), x, y, settings.printSoftness);
            // The print step takes the unfiltered exposure as well as the softened densities.
            return PrintStockPixel(At<float>(exposure.Image(), x, y), soft, settings.film, settings.ws);
        });
        ExpectRenderAtEveryLaneWidth(settings, source, printed);
    }
}

TEST(PrintSoftness, NeedsSharpnessTheFilmLookAndAContactPrint) {
    EXPECT_TRUE(SettingsOf("p78=1 p336=1 p355=2").printSoftnessOn);
    // Each of these breaks one of the three conditions and keeps the other two.
    for (const char* words : {"p78=0 p336=1 p355=2", "p78=1 p336=0 p355=2", "p78=1 p336=1 p355=1"}) {
        EXPECT_FALSE(SettingsOf(words).printSoftnessOn) << words;
    }
}

TEST(Adjacency, OvershootsOnlyAtStrongEdgesInTheMidtones) {
    const RenderSettings settings = SettingsOf("size=4096x16 p84=1");
    // The spacing follows from the frame's width of 4096, while the strip tested below is just 40
    // pixels wide.
    EXPECT_EQ(settings.adjacency.rings.step, 5);
    constexpr int EDGE = 20;
    // Gives how far the filter moves the green value at x, in a single row that steps from left to
    // right in the middle.
    const auto changeAt = [&](float left, float right, int x) {
        const Planes step = Paint({2 * EDGE, 1}, [&](int column, int) { return Grey(column < EDGE ? left : right); });
        return AdjacencyPixel<float>(step.Image(), {}, nullptr, x, 0, settings.adjacency, settings.ws).g -
               step.Plane(1).Row(0)[x];
    };
    // The darker side gets darker and the brighter side brighter, which is the overshoot.
    EXPECT_LT(changeAt(0.3f, 0.36f, EDGE - 1), -1e-4);
    EXPECT_GT(changeAt(0.3f, 0.36f, EDGE), 1e-4);
    // This and the next three must be exactly 0: such pixels pass through untouched, not merely
    // nearly so. The first is 20 pixels from the edge, and the second has a step of 0.003 in place
    // of 0.06.
    EXPECT_EQ(changeAt(0.3f, 0.36f, 0), 0) << "away from the edge";
    EXPECT_EQ(changeAt(0.3f, 0.303f, EDGE), 0) << "under the threshold";
    EXPECT_EQ(changeAt(0.3f, 0.6f, EDGE), 0) << "in the highlights";
    // The pixel is on the black side, which stays black despite the strong edge beside it.
    EXPECT_EQ(changeAt(0, 0.36f, EDGE - 1), 0) << "in black";
}

}  // namespace
}  // namespace kornavale
