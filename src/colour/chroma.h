// Rec.709 colour differences, the vectorscope's two axes.
#pragma once

#include "colour/output.h"

namespace kornavale {

template <class F>
struct Chroma {
    F cb, cr;
};

inline constexpr float CB_SPAN = 1.8556308f, CR_SPAN = 1.5747037f;

// The colour of no luma that has this chroma.
constexpr Rgb<float> ColourDifferences(Chroma<float> chroma) {
    const float red = CR_SPAN * chroma.cr, blue = CB_SPAN * chroma.cb;
    return {red, -(SIGNAL_LUMA_WEIGHTS.r * red + SIGNAL_LUMA_WEIGHTS.b * blue) / SIGNAL_LUMA_WEIGHTS.g, blue};
}

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Chroma<F> ChromaOf(const Rgb<F>& signal) {
    const F luma = Dot(SIGNAL_LUMA_WEIGHTS, signal);
    return {(signal.b - luma) * (1 / CB_SPAN), (signal.r - luma) * (1 / CR_SPAN)};
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
