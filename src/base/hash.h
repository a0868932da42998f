// The integer hash behind every texture and sampled glow: a frame is a pure function of position, seed and frame
// number. Saved projects depend on every bit of it.
#pragma once

#include "base/lanes.h"

namespace kornavale {

inline constexpr std::uint32_t HASH_COLUMN_STEP = 374761393;
inline constexpr std::uint32_t HASH_ROW_STEP = 668265263;

// What a hash is multiplied by to give an angle. The patterns were made with this rounding of 2 pi.
inline constexpr float HASHED_TURN = 6.28318f;

KORNAVALE_PIXEL_BEGIN

// Seeds and salts are added and multiplied as unsigned numbers, which wrap around.
template <class Integer>
KORNAVALE_PIXEL UintOf<Integer> Wrapping(Integer value) {
    return BitCast<UintOf<Integer>>(value);
}

// The shift copies the sign bit.
template <class Uint>
KORNAVALE_PIXEL Uint FoldBits(Uint bits, int shift) {
    return bits ^ Wrapping(BitCast<IntOf<Uint>>(bits) >> shift);
}

template <class Uint>
KORNAVALE_PIXEL Uint HashRound(Uint bits, int shift) {
    return FoldBits(bits, shift) * 73244475u;
}

template <class Uint>
KORNAVALE_PIXEL FloatOf<Uint> HashedFraction(Uint bits) {
    return ToFloat(BitCast<IntOf<Uint>>(FoldBits(bits, 13) & 0x7fffffffu)) * 0x1p-31f;
}

// A value in 0..1 from one 32-bit integer, or from lanes of them.
template <class Integer>
KORNAVALE_PIXEL FloatOf<Integer> Hash(Integer seed) {
    return HashedFraction(HashRound(HashRound(Wrapping(seed), 13), 15));
}

template <class X, class Y, class Salt>
KORNAVALE_PIXEL auto PixelHash(X x, Y y, Salt salt) {
    return Hash(Wrapping(x) * HASH_COLUMN_STEP + (Wrapping(y) * HASH_ROW_STEP + Wrapping(salt)));
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
