// Which grey the grade and the colour preset desaturate towards.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

enum class SaturationModel { CdlStandard, KeepBrightness };

// The CIE Y row of DaVinci Wide Gamut.
KORNAVALE_TABLE Rgb<float> DWG_LUMINANCE_WEIGHTS = {0.27413595f, 0.87363505f, -0.14776415f};

KORNAVALE_PIXEL_BEGIN

// A code value on `curve`, as the pixel's are; the gamut is the working space's.
template <class F>
KORNAVALE_PIXEL F LuminanceForModel(const Rgb<F>& pixel, const LogCurve& curve, const WorkingSpacePlan& ws,
                                    SaturationModel model) {
    if (model == SaturationModel::CdlStandard) return Luma(pixel);
    return EncodeLog(Dot(DWG_LUMINANCE_WEIGHTS, Transform(ws.toDwg, DecodeLog(pixel, curve))), curve);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
