// Film sharpness (MTF): the emulsion's layers scatter light, red most, and development gives some edge back.
// Print softness: the contact print blurs what each dye layer of the negative lets through.
#pragma once

#include "stages/edge_gates.h"
#include "stages/film_format.h"
#include "stages/gaussian_kernel.h"

namespace kornavale {

struct SharpnessParams {
    FilmGauge gauge = FilmGauge::Super35;
    SharpnessProfile profile = SharpnessProfile::Manual;
    float softness = 0;
    float sharpening = 0;
    float radius = 0;
    float colourSoftening = 0;
    float tailShape = 0;
    float highlightScatter = 0;
};

SharpnessParams ReadSharpness(const HostParamArray& params);
bool WantsContactPrint(const HostParamArray& params);

struct SharpnessPlan {
    // Of linear light, three channels each.
    static constexpr int SHARPEN_BLUR = 0, CORE_BLUR = 3, TAIL_BLUR = 6;
    BlurSet<9> blurs;
    float tailShare = 0;
    float sharpening = 0;
    float colourSoftening = 0;
    float highlightScatter = 0;
    float perMidGray = 0;
};

SharpnessPlan DesignMtfKernels(const SharpnessParams& sharpness, FrameSize frame, const WorkingSpacePlan& ws);

// Two blurs of each layer's transmittance.
using PrintSoftnessPlan = BlurSet<6>;
KORNAVALE_TABLE Rgb<float> PM_PRINT2_A = {0.23778f, 0.18151f, 0.5168f};  // the share of the first

PrintSoftnessPlan DesignPrintKernels(FilmGauge gauge, FrameSize frame);

KORNAVALE_PIXEL_BEGIN

template <class BlurOf>
KORNAVALE_PIXEL auto BlurredChannels(const BlurOf& blurOf, int first) {
    return Rgb<decltype(blurOf(first))>{blurOf(first), blurOf(first + 1), blurOf(first + 2)};
}

// From a pixel's light, and blurOf(i) for each of the plan's blurs, to code values.
template <class F, class BlurOf>
KORNAVALE_PIXEL Rgb<F> CombineMtfLevels(Rgb<F> light, const BlurOf& blurOf, const SharpnessPlan& plan,
                                        const WorkingSpacePlan& ws) {
    light = Max(light, 0.0f);
    const F midGrays = Luma(light) * plan.perMidGray;
    Rgb<F> soft = BlurredChannels(blurOf, SharpnessPlan::CORE_BLUR);
    if (plan.tailShare > 0) soft = Mix(soft, BlurredChannels(blurOf, SharpnessPlan::TAIL_BLUR), plan.tailShare);
    if (plan.highlightScatter > 0) soft += (soft - light) * ((1.0f - HighlightGate(midGrays)) * plan.highlightScatter);

    const Rgb<F> edges = light - BlurredChannels(blurOf, SharpnessPlan::SHARPEN_BLUR);
    // In the shadows, the upper layers' scatter leaks into those below.
    constexpr float BLUE_INTO_RED = 0.3f, GREEN_INTO_RED = 0.6f, BLUE_INTO_GREEN = 0.25f;
    const Rgb<F> leak = {BLUE_INTO_RED * soft.b + GREEN_INTO_RED * soft.g, BLUE_INTO_GREEN * soft.b, F{}};
    const F leakShare = plan.colourSoftening * Clamp01(1.0f - 0.5f * midGrays);
    return EncodeLight(soft + edges * (plan.sharpening * MidtoneGate(midGrays)) + leak * leakShare, ws);
}

template <class F>
KORNAVALE_PIXEL F Transmittance(F density) {
    return Exp10(-density);
}

// From blurOf(i) for each of the plan's blurs of Transmittance, to densities.
template <class BlurOf>
KORNAVALE_PIXEL auto CombinePrintBlurs(const BlurOf& blurOf) {
    constexpr float LEAST_TRANSMITTANCE = 1e-20f;
    const auto mixed = Mix(BlurredChannels(blurOf, 3), BlurredChannels(blurOf, 0), PM_PRINT2_A);
    return PerChannel([](auto transmittance) { return -Log10(transmittance); }, Max(mixed, LEAST_TRANSMITTANCE));
}

// The direct variants. Without a plane of light, the picture is decoded tap by tap.
KORNAVALE_PIXEL Rgb<float> MtfPixel(const ImageView& picture, const ImageView& light, int x, int y,
                                    const SharpnessPlan& plan, const WorkingSpacePlan& ws) {
    const auto lightAt = [&](int channel, int column, int row) {
        return light ? At<float>(light[channel], column, row)
                     : WsLogToLinear(At<float>(picture[channel], column, row), ws);
    };
    const auto blurOf = [&](int blur) {
        return Convolve2D(
            plan.blurs.kernels[blur], [&](int i, int j) { return lightAt(blur % 3, i, j); }, x, y);
    };
    return CombineMtfLevels(Rgb<float>{lightAt(0, x, y), lightAt(1, x, y), lightAt(2, x, y)}, blurOf, plan, ws);
}

KORNAVALE_PIXEL Rgb<float> PrintMtfDensPixel(const ImageView& densities, int x, int y, const PrintSoftnessPlan& plan) {
    return CombinePrintBlurs([&](int blur) {
        const auto transmittanceAt = [&](int i, int j) { return Transmittance(At<float>(densities[blur % 3], i, j)); };
        return Convolve2D(plan.kernels[blur], transmittanceAt, x, y);
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
