/*
 * Makes 48-bit ids from a hash of a LUT's bytes, and splits them into two 24-bit numbers that a
 * float holds exactly.
 */
#include "files/lut_id.h"

#include <algorithm>

#include "base/fnv_hash.h"

namespace kornavale {
namespace {

constexpr int HALF_BITS = 24;
constexpr LutContentId HALF_MASK = (LutContentId{1} << HALF_BITS) - 1;
constexpr LutContentId ID_MASK = HALF_MASK << HALF_BITS | HALF_MASK;

LutContentId RoundedHalf(double half) {
    // NaN fails the comparison and gives 0. The limit applies after the half is added, so
    // 16777215.7 cannot spill into a 25th bit.
    return half > 0 ? static_cast<LutContentId>(std::min<double>(half + 0.5, HALF_MASK)) : 0;
}

}  // namespace

LutContentId LutContentIdOf(std::string_view fileBytes) {
    FnvHash64 hash;
    hash.AddBytes(fileBytes);
    return std::max<LutContentId>(hash.Value() & ID_MASK, 1);
}

LutIdHalves SplitLutId(LutContentId id) {
    return {static_cast<double>(id >> HALF_BITS & HALF_MASK), static_cast<double>(id & HALF_MASK)};
}

LutContentId JoinLutId(LutIdHalves halves) {
    return RoundedHalf(halves.upper) << HALF_BITS | RoundedHalf(halves.lower);
}

}  // namespace kornavale
