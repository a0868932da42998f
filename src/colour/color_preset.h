// The stored looks of the "Color Preset" control: a tint and a saturation each for shadows, midtones and highlights.
#pragma once

#include "colour/saturation_model.h"
#include "colour/tone_masks.h"

namespace kornavale {

class HostParamArray;

struct ColorPresetParams {
    // In DaVinci Intermediate code values.
    Tones<float> warmth = {};
    Tones<float> magenta = {};
    Rgb<float> offset = {};
    Tones<float> saturation = {1, 1, 1};
    SaturationModel saturationModel = SaturationModel::CdlStandard;
    float strength = 0;
    bool fadesToGrey = false;  // a weaker black-and-white look loses its tone, and stays black and white
};

ColorPresetParams ReadColorPreset(const HostParamArray& params);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> ColorPresetPixel(const Rgb<F>& pixel, const ColorPresetParams& preset,
                                        const WorkingSpacePlan& ws) {
    Rgb<F> di = WsLogToDiLog(pixel, ws);
    const Tones<F> masks = ToneMasks(Luma(di));
    const F warmth = BlendTones(masks, preset.warmth);
    di += Rgb<F>{warmth, -BlendTones(masks, preset.magenta), -warmth} + preset.offset;

    const F grey = LuminanceForModel(di, DAVINCI_INTERMEDIATE_CURVE, ws, preset.saturationModel);
    di = Saturate(di, grey, BlendTones(ToneMasks(grey), preset.saturation));

    const Rgb<F> plain =
        preset.fadesToGrey ? Grey(LuminanceForModel(pixel, ws.curve, ws, preset.saturationModel)) : pixel;
    return Mix(plain, DiLogToWsLog(di, ws), preset.strength);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
