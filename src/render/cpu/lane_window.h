// Reading values that lie close together in a row. Loading them whole and permuting is far faster than a gather.
#pragma once

#include "base/lanes.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN

// values[index], for indices below Groups * LANE_COUNT; that many values are loaded. With 0 groups, for any index.
template <int Groups>
inline Lanes Pick(const float* values, LaneInts index) {
    if constexpr (Groups == 0) {
        return Gather(values, index);
#if KORNAVALE_LANES == 16
    } else if constexpr (Groups == 1) {
        return _mm512_permutexvar_ps(__m512i(index), Load<Lanes>(values));
    } else if constexpr (Groups == 2) {
        return _mm512_permutex2var_ps(Load<Lanes>(values), __m512i(index), Load<Lanes>(values + LANE_COUNT));
#elif KORNAVALE_LANES == 8
    } else if constexpr (Groups == 1) {
        return _mm256_permutevar8x32_ps(Load<Lanes>(values), __m256i(index));
#endif
    } else {
        constexpr int HALF = Groups / 2 * LANE_COUNT;
        return Select((index & HALF) != 0, Pick<Groups / 2>(values + HALF, index), Pick<Groups / 2>(values, index));
    }
}

// Calls run.operator()<Groups>() with the narrowest window for indices up to `furthest`.
template <class Run>
inline void WithWindowFor([[maybe_unused]] int furthest, const Run& run) {
    if constexpr (LANE_COUNT >= 8) {
        if (furthest < LANE_COUNT) return run.template operator()<1>();
        if (furthest < 2 * LANE_COUNT) return run.template operator()<2>();
        if (furthest < 4 * LANE_COUNT) return run.template operator()<4>();
    }
    run.template operator()<0>();
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
