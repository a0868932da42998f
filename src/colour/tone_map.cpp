/*
 * Works out the constants of each tone map once, so that the pixel code only has to apply them.
 */
#include "colour/tone_map.h"

namespace kornavale {

ToneMap CeilingToneMap(float ceilingPercent) {
    const float ceilingLight = ceilingPercent / 100;
    const float ceilingCode = PqInverseEotf(ceilingLight * SDR_WHITE_NITS);
    const float whiteShare = PqInverseEotf(SDR_WHITE_NITS) / ceilingCode;
    const float kneeShare = 1.5f * whiteShare - 0.5f;
    // A ceiling of 100 percent gives shares of 1 and ends here, so RollOffToWhite never divides by
    // 1 - kneeShare = 0.
    if (kneeShare >= 1) return {};
    return {.kind = ToneMapKind::Ceiling,
            .kneeLight = PqEotf(kneeShare * ceilingCode) / SDR_WHITE_NITS,
            .ceilingLight = ceilingLight,
            .ceilingCode = ceilingCode,
            .whiteShare = whiteShare,
            .kneeShare = kneeShare};
}

ToneMap SoftKneeToneMap(float displayPeak) { return {.kind = ToneMapKind::SoftKnee, .displayPeak = displayPeak}; }

}  // namespace kornavale
