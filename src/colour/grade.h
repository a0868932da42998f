// The colourist's grade: denser colours by hue, colour drained from shadows and highlights, and bleach bypass.
#pragma once

#include "colour/hue.h"
#include "colour/saturation_model.h"
#include "colour/tone_masks.h"

namespace kornavale {

class HostParamArray;

inline constexpr int HUE_SECTORS = 6;

// With "Color" off, everything but the bleach is left at 0.
struct ColorGradeParams {
    float densityAll = 0;
    bool hasHueDensities = false;
    LookupTable<HUE_SECTORS + 1> hueDensities = {};  // red round to red again
    SaturationModel saturationModel = SaturationModel::CdlStandard;
    float shadowDrain = 0;
    float highlightDesaturation = 0;
    Line lumaToShadow = {};  // each is 0 where its mask begins and 1 where it is full
    Line lumaToHighlight = {};
    float bleach = 0;
};

ColorGradeParams ReadColorGrade(const HostParamArray& params, const WorkingSpacePlan& ws);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F HueSectorMix(F sextants, const ColorGradeParams& grade) {
    const IntOf<F> sector = Clamp(Truncate(sextants), 0, HUE_SECTORS - 1);
    return Mix(Lookup(grade.hueDensities, sector), Lookup(grade.hueDensities, sector + 1),
               Smootherstep(sextants - ToFloat(sector)));
}

// Darkens a pixel by its own chroma, as more dye would.
template <class F>
KORNAVALE_PIXEL Rgb<F> AddColorDensity(const Rgb<F>& pixel, const ColorGradeParams& grade, const WorkingSpacePlan& ws) {
    const Rgb<F> di = WsLogToDiLog(pixel, ws);
    F density = Splat<F>(grade.densityAll);
    if (grade.hasHueDensities) {
        const Rgb<F> light = DecodeLog(di, DAVINCI_INTERMEDIATE_CURVE);
        const F span = LargestChannel(light) - SmallestChannel(light);
        density += HueSectorMix(HueSextants(light), grade) * Smootherstep(span * (1 / SMALLEST_HUE_SPAN) - 1.0f);
    }
    const F luma = Luma(di);
    const F chroma = Max(LargestChannel(di) - luma, luma - SmallestChannel(di));
    const F darkening = chroma * Clamp01(density);
    return Select(darkening != 0.0f, DiLogToWsLog(di - darkening, ws), pixel);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DrainColor(const Rgb<F>& pixel, const ColorGradeParams& grade, const WorkingSpacePlan& ws) {
    const F grey = LuminanceForModel(pixel, ws.curve, ws, grade.saturationModel);
    const F drained = Smootherstep(Along(grade.lumaToShadow, grey)) * grade.shadowDrain +
                      Smootherstep(Along(grade.lumaToHighlight, grey)) * grade.highlightDesaturation;
    return Saturate(pixel, grey, 1.0f - drained);
}

// The silver left in the print adds contrast about mid grey and dulls the colour.
template <class F>
KORNAVALE_PIXEL Rgb<F> BleachBypass(const Rgb<F>& pixel, float amount, const WorkingSpacePlan& ws) {
    constexpr float CONTRAST_GAIN = 0.3f, CONTRAST_ROLLOFF = 0.6f, DESATURATION = 0.6f;
    const F luma = Luma(pixel);
    const F aboveGray = luma - ws.midGray;
    const F silver =
        (1 + CONTRAST_GAIN * amount) * aboveGray / (1.0f + CONTRAST_ROLLOFF * amount * Abs(aboveGray)) + ws.midGray;
    return Max(Mix(pixel + (silver - luma), silver, DESATURATION * amount), 0.0f);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> ColorGradePixel(Rgb<F> pixel, const ColorGradeParams& grade, const WorkingSpacePlan& ws) {
    if (grade.densityAll > 0 || grade.hasHueDensities) pixel = AddColorDensity(pixel, grade, ws);
    if (grade.shadowDrain != 0 || grade.highlightDesaturation != 0) pixel = DrainColor(pixel, grade, ws);
    if (grade.bleach > 0) pixel = BleachBypass(pixel, grade.bleach, ws);
    return pixel;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
