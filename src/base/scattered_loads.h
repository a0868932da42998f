// Loads for lanes that each read a place of their own, for *_lanes.cpp files. Places count floats, one for each lane.
#pragma once

#include <utility>

#include "base/lanes.h"

namespace kornavale {

inline constexpr int QUAD = 4;

KORNAVALE_PIXEL_BEGIN

// For each lane, four values that lie side by side in memory.
struct Quad {
    Lanes first, second, third, fourth;
};

inline void StoreQuads(float* values, const Quad& quad) {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        *values++ = LaneOf(quad.first, lane);
        *values++ = LaneOf(quad.second, lane);
        *values++ = LaneOf(quad.third, lane);
        *values++ = LaneOf(quad.fourth, lane);
    }
}

// Broadcasts merged pair by pair: fewer and cheaper steps than a gather, or than inserting lane after lane.
template <int Count = LANE_COUNT>
Lanes LoadScattered(const float* values, const std::uint32_t* places) {
    if constexpr (Count == 1) {
        return Splat<Lanes>(values[*places]);
    } else {
        constexpr int HALF = Count / 2;
        return Select((Columns<Lanes>(0) & HALF) == 0, LoadScattered<HALF>(values, places),
                      LoadScattered<HALF>(values, places + HALF));
    }
}

#if KORNAVALE_LANES == 1

inline Quad LoadScatteredQuads(const float* values, const std::uint32_t* places) {
    values += *places;
    return {values[0], values[1], values[2], values[3]};
}

#else

// The quads of every fourth lane, one after another.
inline Lanes LoadEveryFourthQuad(const float* values, const std::uint32_t* places) {
    const auto quad = [=](int lane) { return _mm_loadu_ps(values + places[lane]); };
#if KORNAVALE_LANES == 16
    const __m512 two = _mm512_insertf32x4(_mm512_castps128_ps512(quad(0)), quad(4), 1);
    return _mm512_insertf32x4(_mm512_insertf32x4(two, quad(8), 2), quad(12), 3);
#elif KORNAVALE_LANES == 8
    return _mm256_insertf128_ps(_mm256_castps128_ps256(quad(0)), quad(4), 1);
#else
    return quad(0);
#endif
}

// In each quad, two values of a and two of b: either the even ones or the odd ones.
template <int Odd, std::size_t... Lane>
Lanes Alternate(Lanes a, Lanes b, std::index_sequence<Lane...>) {
    return __builtin_shufflevector(a, b, (Lane / QUAD * QUAD + Lane % 2 * 2 + Odd + Lane % QUAD / 2 * LANE_COUNT)...);
}

inline Quad LoadScatteredQuads(const float* values, const std::uint32_t* places) {
    constexpr auto LANES = std::make_index_sequence<LANE_COUNT>();
    const Lanes a = LoadEveryFourthQuad(values, places), b = LoadEveryFourthQuad(values, places + 1);
    const Lanes c = LoadEveryFourthQuad(values, places + 2), d = LoadEveryFourthQuad(values, places + 3);
    const Lanes evenAb = Alternate<0>(a, b, LANES), oddAb = Alternate<1>(a, b, LANES);
    const Lanes evenCd = Alternate<0>(c, d, LANES), oddCd = Alternate<1>(c, d, LANES);
    return {Alternate<0>(evenAb, evenCd, LANES), Alternate<0>(oddAb, oddCd, LANES), Alternate<1>(evenAb, evenCd, LANES),
            Alternate<1>(oddAb, oddCd, LANES)};
}

#endif

KORNAVALE_PIXEL_END
}  // namespace kornavale
