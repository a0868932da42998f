// The colour steps in their fixed order, cut into the segments between which the spatial stages run.
#pragma once

#include "chain/pixel_settings.h"

namespace kornavale {

// Where ChainPointEvaluator stops.
enum class ChainReadingPoint { UnclippedOutput, Output };

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL Rgb<F> BalanceAndVeilPixel(const PixelSettings& settings, Rgb<F> pixel) {
    if (settings.balanceOn) pixel = BalancePixel(pixel, settings.balance, settings.ws);
    return LensVeilPixel(pixel, settings.veil, settings.ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DecodeBalancePixel(const PixelSettings& settings, const Rgb<F>& source) {
    return BalanceAndVeilPixel(settings, CameraDecodePixel(source, settings.camera, settings.ws));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> GradeAndStockPixel(const PixelSettings& settings, Rgb<F> pixel) {
    pixel = ColorGradePixel(pixel, settings.grade, settings.ws);
    if (settings.colorGradeOn) pixel = ColorPresetPixel(pixel, settings.colorPreset, settings.ws);
    return settings.filmLookOn ? StockColorPixel(pixel, settings.stock, settings.ws) : pixel;
}

template <class F>
KORNAVALE_PIXEL Rgb<F> LookSegmentPixel(const PixelSettings& settings, Rgb<F> pixel, int x, int y) {
    if (settings.vignetteOn) pixel = VignettePixel(pixel, x, y, settings.vignette, settings.ws);
    return GradeAndStockPixel(settings, pixel);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> ApplyMasterStrength(const Rgb<F>& decoded, const Rgb<F>& look, float strength) {
    if (strength >= 1) return look;
    return strength <= 0 ? decoded : decoded * (1 - strength) + look * strength;
}

// The chain for a colour that has no position: no vignette, texture, flicker, creative LUT or overlay. LUT export,
// scopes and solvers read through it, and so see what the render makes.
template <class F>
KORNAVALE_PIXEL Rgb<F> ChainPointEvaluator(const PixelSettings& settings, const Rgb<F>& source,
                                           ChainReadingPoint point) {
    const Rgb<F> decoded = CameraDecodePixel(source, settings.camera, settings.ws);
    Rgb<F> pixel = GradeAndStockPixel(settings, BalanceAndVeilPixel(settings, decoded));
    pixel = FadePixel(NegativeAndPrintPixel(pixel, settings.film, settings.ws), settings.fade, settings.ws);
    pixel = OutputTransform(ApplyMasterStrength(decoded, pixel, settings.masterStrength), settings.output, settings.ws);
    return point == ChainReadingPoint::Output ? ClipForOutput(pixel, settings.output) : pixel;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
