// What happens at the camera: filters, exposure and contrast, then the lens's veiling flare.
#pragma once

#include "colour/tone_masks.h"

namespace kornavale {

class HostParamArray;

// Red is multiplied by exp(-red * mireds), and blue likewise.
struct GelExponents {
    float red, blue;
};
const GelExponents& GelExponentsOf(WorkingSpace space);

// Green is multiplied by exp(-TINT_EXPONENT * CC): 30 CC halve it.
inline constexpr float TINT_EXPONENT = 0.023025852f;

struct WhiteBalance {
    float temperature = 0;  // mireds
    float tint = 0;         // CC
};

// On linear light in the working gamut.
Rgb<float> WhiteBalanceGains(WhiteBalance whiteBalance, WorkingSpace space);

struct BalanceParams {
    float exposure = 0;  // stops
    float contrast = 1;
    float pivot = 0;  // a code value above mid grey
    float saturation = 1;
    Tones<float> warmth = {};
    WhiteBalance whiteBalance;     // changed through SetWhiteBalance
    Rgb<float> gains = {1, 1, 1};  // white balance and exposure together
};

BalanceParams ReadBalance(const HostParamArray& params, WorkingSpace space);
void SetWhiteBalance(BalanceParams& balance, WhiteBalance whiteBalance, WorkingSpace space);

struct VeilParams {
    float addedLight = 0;
};

// The veil is a share of mid grey, exposed by `exposure` stops.
VeilParams ReadVeil(const HostParamArray& params, float exposure);

KORNAVALE_PIXEL_BEGIN

template <class T>
KORNAVALE_PIXEL T ApplyContrast(const T& code, const BalanceParams& balance, const WorkingSpacePlan& ws) {
    return balance.contrast == 1 ? code : Mix(ws.midGray + balance.pivot, code, balance.contrast);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> BalancePixel(Rgb<F> pixel, const BalanceParams& balance, const WorkingSpacePlan& ws) {
    if (balance.gains.r != 1 || balance.gains.g != 1 || balance.gains.b != 1) {
        pixel = WsLinearToLog(WsLogToLinear(pixel, ws) * balance.gains, ws);
    }
    pixel = ApplyContrast(pixel, balance, ws);
    if (balance.saturation == 1 && balance.warmth.shadow == 0 && balance.warmth.highlight == 0) return pixel;

    Rgb<F> di = WsLogToDiLog(pixel, ws);
    const F luma = Luma(di);
    di = Saturate(di, luma, balance.saturation);
    const F warmth = BlendTones(ToneMasks(luma), balance.warmth);
    return DiLogToWsLog(Rgb<F>{di.r + warmth, di.g, di.b - warmth}, ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> LensVeilPixel(const Rgb<F>& pixel, const VeilParams& veil, const WorkingSpacePlan& ws) {
    if (veil.addedLight <= 0) return pixel;
    const auto addVeil = [&](F code) {
        const F light = WsLogToLinear(code, ws);
        const F veiled = light + veil.addedLight;
        return Select(veiled == light, code, WsLinearToLog(veiled, ws));
    };
    return PerChannel(addVeil, pixel);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
