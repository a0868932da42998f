/*
 * Checks the conversions between half and float, widening on chosen bit patterns and narrowing
 * around every finite step.
 */
#include "base/half.h"

#include <gtest/gtest.h>

namespace kornavale {
namespace {

TEST(Half, WidensExactly) {
    const struct {
        std::uint16_t half;
        std::uint32_t floatBits;
    } cases[] = {{0x3c00, 0x3f800000}, {0x8000, 0x80000000}, {0x0001, 0x33800000}, {0x03ff, 0x387fc000},
                 {0xfbff, 0xc77fe000}, {0x7c00, 0x7f800000}, {0x7e01, 0x7fc02000}};
    // Bits are compared because a NaN equals nothing and -0 equals 0.
    for (const auto& [half, floatBits] : cases) EXPECT_EQ(BitCast<std::uint32_t>(HalfToFloat(half)), floatBits) << half;
}

TEST(Half, NarrowsToTheNearestWithTiesToEvenAndStaysFinite) {
    for (std::uint16_t below = 0; below < 0x7bff; ++below) {
        const float midway = (HalfToFloat(below) + HalfToFloat(below + 1)) / 2;
        ASSERT_EQ(FloatToHalf(-HalfToFloat(below)), below | 0x8000);
        ASSERT_EQ(FloatToHalf(std::nextafter(midway, 0.0f)), below);
        // An odd pattern goes up to its even neighbour, an even one stays: 3 gives 4, 2 gives 2.
        ASSERT_EQ(FloatToHalf(midway), below + below % 2);
        ASSERT_EQ(FloatToHalf(std::nextafter(midway, 1e6f)), below + 1);
    }
    EXPECT_EQ(FloatToHalf(-3e38f), 0xfbff);
}

}  // namespace
}  // namespace kornavale
