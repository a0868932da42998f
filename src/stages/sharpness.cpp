/*
 * Builds the Gaussian kernels for the film's softness and for the contact print, with sigmas
 * scaled from the film's gauge to the frame's pixels. The kernels go into a BlurSet in groups of
 * three channels, and the pixel code finds a group by its position, so the order of the AddBlurs
 * calls is part of the contract with the header.
 */
#include "stages/sharpness.h"

namespace kornavale {
namespace {

// Each layer's sigma, for each SharpnessProfile.
constexpr Rgb<float> LAYER_SCATTER[] = {
    {1.8f, 1.2f, 0.7f},  {1.8f, 1.2f, 0.7f},    {1.6f, 1.1f, 0.91f},   {1.7f, 1.15f, 0.99f},
    {1.9f, 1.25f, 0.8f}, {0.75f, 0.75f, 0.75f}, {1.45f, 0.95f, 0.55f},
};
static_assert(std::size(LAYER_SCATTER) == SHARPNESS_PROFILE_COUNT,
              "LAYER_SCATTER needs a row for every SharpnessProfile");
constexpr float SHARPEN_SIGMA_PER_RADIUS = 0.59501f / 0.768f;

// The full tail is a narrow Gaussian and a wide one, which together have the plain one's variance.
constexpr float NARROW_SHARE = 0.322009f, NARROW_SCALE = 0.434915f, WIDE_SCALE = 1.176904f;

// In micrometres on 35mm film.
constexpr Rgb<float> PM_PRINT2_S0 = {18.3456f, 20.1099f, 2.1914f};
constexpr Rgb<float> PM_PRINT2_S1 = {1.7124f, 0.9613f, 12.5756f};
constexpr float MICROMETRES_PER_SIGMA_UNIT = 4.978f;

float Enlargement(FilmGauge gauge) { return ByGauge(gauge, 1, 2, 4.3f); }

// Tied to the long side, so that the look holds at any resolution: at 4096 pixels and an
// enlargement of 1, a unit is 0.82 pixels.
float PixelsPerSigmaUnit(FilmGauge gauge, FrameSize frame) {
    constexpr float SHARE_OF_LONG_SIDE = 0.0002f;
    return Enlargement(gauge) * ToFloat(frame.LongSide()) * SHARE_OF_LONG_SIDE;
}

// Appends red, green and blue kernels and moves the count on by three. The set's size must have
// room for them.
template <int Most>
void AddBlurs(BlurSet<Most>& blurs, const Rgb<float>& sigmas) {
    for (int channel = 0; channel < 3; ++channel) blurs.kernels[blurs.count++] = BuildGaussianKernel(sigmas[channel]);
}

}  // namespace

SharpnessParams ReadSharpness(const HostParamArray& params) {
    return {.gauge = params.Choice<FilmGauge>(Param::FilmGauge),
            .profile = ResolveSharpnessProfile(params),
            .softness = params.Slider(Param::EmulsionSoftness),
            .sharpening = params.Slider(Param::EdgeSharpening),
            .radius = params.Slider(Param::SharpenRadius),
            .colourSoftening = params.Slider(Param::ColorSoftening),
            .tailShape = params.Slider(Param::SoftnessTailShape),
            .highlightScatter = params.Slider(Param::HighlightScatter)};
}

bool WantsContactPrint(const HostParamArray& params) { return params.Index(Param::PrintSoftness) == 1; }

SharpnessPlan DesignMtfKernels(const SharpnessParams& sharpness, FrameSize frame, const WorkingSpacePlan& ws) {
    const float unit = PixelsPerSigmaUnit(sharpness.gauge, frame);
    const Rgb<float> sigmas = LAYER_SCATTER[static_cast<int>(sharpness.profile)] * (sharpness.softness * unit);
    const float coreShare = Mix(1.0f, NARROW_SHARE, sharpness.tailShape);
    // As the tail shape rises from 0 to 1, the core blends from the plain Gaussian to the narrow
    // one. One Gaussian stands for that blend, with its share-weighted mean variance: 1 at shape
    // 0, and 0.435 squared, or 0.19, at shape 1.
    const float coreVariance = Mix(1.0f, NARROW_SHARE * Square(NARROW_SCALE), sharpness.tailShape) / coreShare;

    SharpnessPlan plan = {.tailShare = 1 - coreShare,
                          .sharpening = sharpness.sharpening,
                          .colourSoftening = sharpness.colourSoftening * Enlargement(sharpness.gauge),
                          .highlightScatter = sharpness.highlightScatter,
                          .perMidGray = PerMidGrayLight(ws)};
    // These three groups must land at SHARPEN_BLUR, CORE_BLUR and TAIL_BLUR, that is 0, 3 and 6.
    AddBlurs(plan.blurs, Grey(sharpness.radius * SHARPEN_SIGMA_PER_RADIUS * unit));
    AddBlurs(plan.blurs, sigmas * std::sqrt(coreVariance));
    // CombineMtfLevels makes the same test on tailShare, so it does not ask for kernels 6 to 8
    // when they are left out.
    if (plan.tailShare > 0) AddBlurs(plan.blurs, sigmas * WIDE_SCALE);
    return plan;
}

PrintSoftnessPlan DesignPrintKernels(FilmGauge gauge, FrameSize frame) {
    const float pixelsPerMicrometre = PixelsPerSigmaUnit(gauge, frame) / MICROMETRES_PER_SIGMA_UNIT;
    PrintSoftnessPlan plan;
    // This group comes first because CombinePrintBlurs gives kernels 0 to 2 the share PM_PRINT2_A,
    // and kernels 3 to 5 the rest.
    AddBlurs(plan, PM_PRINT2_S0 * pixelsPerMicrometre);
    AddBlurs(plan, PM_PRINT2_S1 * pixelsPerMicrometre);
    return plan;
}

}  // namespace kornavale
