// The end of the chain: master strength, overlays, the output transform, the creative LUT and the gamut clip.
#pragma once

#include "chain/colour_chain.h"
#include "chain/overlays.h"
#include "colour/lut3d.h"

namespace kornavale {

// In a rendered frame, a module's map or reading shows what the modules make, whatever the master strength.
// A scope must not change the picture that it measures.
constexpr float FrameMasterStrength(const PixelSettings& settings) {
    const DiagCode code = settings.show.diagCode;
    return code == DiagCode::None || code == DiagCode::Box ? settings.masterStrength : 1;
}

// Otherwise FinishPixel ignores the source, which then need not be fetched again.
constexpr bool FinishNeedsSource(const PixelSettings& settings, float masterStrength) {
    return (masterStrength < 1 && !settings.show.preFilmDiag) || settings.show.cameraRangeCheckOn;
}

// How the source that FinishPixel reads is fetched. With none of the look left, the frame is the source as the host
// stored it; under any of the look, the source as the gate holds it, or the picture would show twice.
constexpr GateWeavePlan FinishSourceWeave(const PixelSettings& settings, float masterStrength) {
    return masterStrength > 0 ? settings.weave : GateWeavePlan{};
}

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL MaskOf<F> IsOutOfRange(const Rgb<F>& decoded) {
    return SmallestChannel(decoded) < 0.0f || LargestChannel(decoded) > 1.0f;
}

template <class F>
KORNAVALE_PIXEL Rgb<F> OutputStagePixel(const PixelSettings& settings, Rgb<F> pixel, int x, int y,
                                        MaskOf<F> outOfRange) {
    MaskOf<F> drawnOver = {};
    if (settings.overlays) {
        const Rgb<F> picture = pixel;
        pixel = PaintOverlays(settings, pixel, x, y);
        drawnOver = Differs(pixel, picture);
    }
    pixel = OutputTransform(pixel, settings.output, settings.ws);
    pixel = ApplyLut3D(pixel, settings.lut, settings.lutTable);
    const Rgb<F> clipped = ClipForOutput(pixel, settings.output);
    return settings.overlays ? PaintOutputMarks(settings, clipped, pixel, outOfRange, drawnOver, x, y) : clipped;
}

// From the last pass's picture to output code values. For the pre-film view, that is DecodeBalancePixel's.
template <class F>
KORNAVALE_PIXEL Rgb<F> FinishPixel(const PixelSettings& settings, Rgb<F> pixel, const Rgb<F>& source, int x, int y,
                                   float masterStrength) {
    if (!settings.show.preFilmDiag) pixel = ApplyFlicker(pixel, settings.flicker, settings.ws);
    MaskOf<F> outOfRange = {};
    if (FinishNeedsSource(settings, masterStrength)) {
        const Rgb<F> decoded = CameraDecodePixel(source, settings.camera, settings.ws);
        pixel = ApplyMasterStrength(decoded, pixel, masterStrength);
        outOfRange = IsOutOfRange(decoded);
    }
    return OutputStagePixel(settings, pixel, x, y, outOfRange);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
