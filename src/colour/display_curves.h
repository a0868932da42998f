// The transfer curves of the display standards. None clamps unless it says so.
#pragma once

#include "base/maths.h"

namespace kornavale {

// Where HDR signals put diffuse white: in cd/m^2 for PQ, as scene light (a signal of 75%) for HLG.
inline constexpr float PQ_WHITE_NITS = 203;
inline constexpr float HLG_WHITE_LIGHT = 0.26496255f;

namespace bt709 {
inline constexpr float TOE_END_LIGHT = 0.018f, TOE_END_CODE = 0.081f, TOE_SLOPE = 4.5f;
inline constexpr float GAIN = 1.099f, OFFSET = 0.099f, POWER = 0.45f;
}  // namespace bt709

// These two use their standards' own letters.
namespace st2084 {
inline constexpr float M1 = 0.1593017578125f, M2 = 78.84375f;
inline constexpr float C1 = 0.8359375f, C2 = 18.8515625f, C3 = 18.6875f;
inline constexpr float PEAK_NITS = 10000;
}  // namespace st2084

namespace hlg {
inline constexpr float A = 0.17883277f, B = 0.28466892f, C = 0.5599107f;
}  // namespace hlg

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F Bt709Oetf(F light) {
    using namespace bt709;
    return Select(light < TOE_END_LIGHT, light * TOE_SLOPE, GAIN * Pow(light, POWER) - OFFSET);
}

template <class F>
KORNAVALE_PIXEL F Bt709InverseOetf(F code) {
    using namespace bt709;
    return Select(code >= TOE_END_CODE, Pow((code + OFFSET) * (1 / GAIN), 1 / POWER), code * (1 / TOE_SLOPE));
}

// Makes a gamma 2.6 projector show what a gamma 2.4 monitor shows of the BT.709 signal.
template <class F>
KORNAVALE_PIXEL F Gamma26FromBt709(F light) {
    return Select(light > 0.0f, Pow(Bt709Oetf(light), 2.4f / 2.6f), F{});
}

template <class F>
KORNAVALE_PIXEL F SrgbEncode(F light) {
    return Select(light <= 0.0031308f, light * 12.92f, 1.055f * Pow(light, 1 / 2.4f) - 0.055f);
}

// Negative light counts as black.
template <class F>
KORNAVALE_PIXEL F PqInverseEotf(F nits) {
    using namespace st2084;
    const F power = Pow(Max(nits, 0.0f) * (1 / PEAK_NITS), M1);
    return Pow((C1 + C2 * power) / (1.0f + C3 * power), M2);
}

// In cd/m^2, for a code value in 0..1.
template <class F>
KORNAVALE_PIXEL F PqEotf(F code) {
    using namespace st2084;
    // Near white the roll-off to white magnifies an error in the root some thousandfold, too much for the device's
    // Exp2.
    const F root = PowWithFullExp2(code, 1 / M2);
    return Pow(Max(root - C1, 0.0f) / Max(C2 - C3 * root, 1e-12f), 1 / M1) * PEAK_NITS;
}

// Both count negative values as black.
template <class F>
KORNAVALE_PIXEL F HlgOetf(F light) {
    light = Max(light, 0.0f);
    return Select(light <= 1.0f / 12, Sqrt(3.0f * light), hlg::A * Ln(12.0f * light - hlg::B) + hlg::C);
}

template <class F>
KORNAVALE_PIXEL F HlgInverseOetf(F code) {
    code = Max(code, 0.0f);
    return Select(code <= 0.5f, code * code * (1.0f / 3), (Exp((code - hlg::C) * (1 / hlg::A)) + hlg::B) * (1.0f / 12));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
