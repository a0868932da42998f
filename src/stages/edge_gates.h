// Development sharpens edges in the midtones only: shadows have too little density, and highlights too much.
#pragma once

#include "colour/working_space.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// What light is multiplied by to put the working space's mid grey at 1.
KORNAVALE_PIXEL float PerMidGrayLight(const WorkingSpacePlan& ws) { return 1 / WsLogToLinear(ws.midGray, ws); }

// Both take luma in mid greys.
template <class F>
KORNAVALE_PIXEL F HighlightGate(F midGrays) {
    constexpr float CLOSED_AT = 3.5f, RAMP = 2;
    return Clamp01((CLOSED_AT - midGrays) * (1 / RAMP));
}

template <class F>
KORNAVALE_PIXEL F MidtoneGate(F midGrays) {
    return HighlightGate(midGrays) * Clamp01(midGrays);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
