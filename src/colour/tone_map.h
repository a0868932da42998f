// Fitting scene light into what a display can show, without turning its hue.
#pragma once

#include "base/rgb.h"
#include "colour/display_curves.h"

namespace kornavale {

enum class ToneMapKind {
    Clip,      // the source has nothing above white
    Ceiling,   // BT.2390's roll-off, from the source's ceiling down to white
    SoftKnee,  // for HDR displays, from white up towards their peak
};

// Light is relative to diffuse white.
struct ToneMap {
    ToneMapKind kind = ToneMapKind::Clip;
    float kneeLight = 1;  // nothing darker is touched
    float displayPeak = 1;

    // The roll-off works on PQ code values, as shares of the ceiling's.
    float ceilingLight = 1;
    float ceilingCode = 1;
    float whiteShare = 1;
    float kneeShare = 1;
};

inline constexpr float SDR_WHITE_NITS = 100;

ToneMap CeilingToneMap(float ceilingPercent);
ToneMap SoftKneeToneMap(float displayPeak);

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F RollOffToWhite(F luminance, const ToneMap& map) {
    const F share = Min(PqInverseEotf(luminance * SDR_WHITE_NITS) * (1 / map.ceilingCode), 1.0f);
    const F t = (share - map.kneeShare) * (1 / (1 - map.kneeShare));
    // The Hermite spline that leaves the knee at slope 1 and arrives level at white.
    const F rolled = Mix(map.kneeShare, map.whiteShare, Smoothstep(t)) + t * Square(1.0f - t) * (1 - map.kneeShare);
    const F mapped = Min(PqEotf(rolled * map.ceilingCode) * (1 / SDR_WHITE_NITS), 1.0f);
    return Select(luminance >= map.ceilingLight, 1.0f, mapped);
}

template <class F>
KORNAVALE_PIXEL F ToneMapLuminance(F luminance, const ToneMap& map) {
    const auto aboveKnee = luminance > map.kneeLight;
    if (map.kind == ToneMapKind::Clip || !Any(aboveKnee)) return Min(luminance, map.kneeLight);
    if (map.kind == ToneMapKind::Ceiling) return Select(aboveKnee, RollOffToWhite(luminance, map), luminance);

    const float headroom = map.displayPeak - map.kneeLight;
    const F excess = luminance - map.kneeLight;
    return Select(aboveKnee, map.kneeLight + headroom * (excess / (excess + headroom)), luminance);
}

inline constexpr float FAINTEST_MAPPED_LUMINANCE = 1e-8f;

// Moves a colour towards its own grey until its brightest channel fits under the peak.
template <class F>
KORNAVALE_PIXEL Rgb<F> DesaturateHighlight(const Rgb<F>& light, F luminance, float displayPeak) {
    const F brightest = LargestChannel(light);
    const auto overPeak = brightest > displayPeak && brightest > luminance;
    if (!Any(overPeak)) return light;
    return Select(overPeak, Mix(luminance, light, Max((displayPeak - luminance) / (brightest - luminance), 0.0f)),
                  light);
}

// Keeps the weakest channel from reaching black, where the gamut would clip hard.
template <class F>
KORNAVALE_PIXEL Rgb<F> LimitSaturation(const Rgb<F>& light, F luminance) {
    constexpr float LIMIT_BEGINS = 0.9f, LIMIT_ROOM = 0.08f;
    const F saturation = 1.0f - SmallestChannel(light) / Max(luminance, FAINTEST_MAPPED_LUMINANCE);
    const auto overLimit = saturation > LIMIT_BEGINS;
    if (!Any(overLimit)) return light;
    const F excess = saturation - LIMIT_BEGINS;
    const F limited = LIMIT_BEGINS + LIMIT_ROOM * (excess / (excess + LIMIT_ROOM));
    return Select(overLimit, Mix(luminance, light, limited / saturation), light);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> ToneMapPixel(const Rgb<F>& light, const ToneMap& map) {
    const F luminance = Luma(light);
    const F mapped = ToneMapLuminance(luminance, map);
    const Rgb<F> scaled = light * Select(luminance > FAINTEST_MAPPED_LUMINANCE, mapped / luminance, 1.0f);
    return LimitSaturation(DesaturateHighlight(scaled, mapped, map.displayPeak), mapped);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
