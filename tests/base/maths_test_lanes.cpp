/*
 * Compares the vector maths functions, at the lane width this code is built for, with the standard
 * library, and feeds them NaN, infinities and huge values. Evaluate sends one number through Apply
 * in a vector, and each test first asks whether the processor can run that width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/lane_width.h"
#include "base/maths.h"

namespace kornavale {
KORNAVALE_PIXEL_BEGIN
namespace {

enum class Function { Exp2, Log2, Sine, Cosine, Floor, Clamp01, TableIndex };

template <class F>
F Apply(Function function, F x) {
    // Each entry equals its own index, so the result of the lookup shows which index was used.
    constexpr LookupTable<40> NUMBERS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    switch (function) {
        case Function::Exp2: return Exp2(x);
        case Function::Log2: return Log2(x);
        case Function::Sine: return SinCos(x).sine;
        case Function::Cosine: return SinCos(x).cosine;
        case Function::Floor: return Floor(x);
        case Function::Clamp01: return Clamp01(x);
        case Function::TableIndex: break;
    }
    return Lookup(NUMBERS, Clamp(Truncate(x), 0, 20));
}

// The value stands in the last of the lanes.
float Evaluate(Function function, float x) {
    // The other lanes hold zero, so a function that handled only the first lanes would give a
    // wrong answer here.
    float values[LANES_IN<DoubleLanes>] = {};
    float& last = values[LANES_IN<DoubleLanes> - 1];
    last = x;
    Store(values, Apply(function, Load<DoubleLanes>(values)));
    return last;
}

}  // namespace
KORNAVALE_PIXEL_END

namespace {

#define JOINED(name, width) name##width
// The extra step lets KORNAVALE_LANES expand before ## joins it, so each width gets a suite name
// of its own.
#define AT_WIDTH(name, width) JOINED(name, width)
#define LANE_TEST(name) TEST(AT_WIDTH(Maths, KORNAVALE_LANES), name)

LANE_TEST(AgreesWithTheStandardLibrary) {
    if (!UseLaneWidth(LANE_COUNT)) GTEST_SKIP() << "not on this processor";
    constexpr double A_FEW_LAST_PLACES = 3e-7;
    for (float x = -120; x < 120; x += 0.0137f) {
        const float power = std::exp2(x);
        ASSERT_NEAR(Evaluate(Function::Exp2, x) / std::exp2(double{x}), 1, A_FEW_LAST_PLACES) << x;
        // The logarithm should give x back, so the allowed error grows with the size of x.
        ASSERT_NEAR(Evaluate(Function::Log2, power), std::log2(double{power}), A_FEW_LAST_PLACES * std::abs(x)) << x;
        ASSERT_NEAR(Evaluate(Function::Sine, x), std::sin(double{x}), A_FEW_LAST_PLACES) << x;
        ASSERT_NEAR(Evaluate(Function::Cosine, x), std::cos(double{x}), A_FEW_LAST_PLACES) << x;
        ASSERT_EQ(Evaluate(Function::Floor, x), std::floor(x));
    }
    EXPECT_EQ(Evaluate(Function::Exp2, 0), 1);
    EXPECT_EQ(Evaluate(Function::Log2, 1), 0);
    // This is beyond a 32-bit integer, so Floor must not depend on a conversion to one.
    EXPECT_EQ(Evaluate(Function::Floor, -3e12f), -3e12f);
    EXPECT_EQ(Evaluate(Function::TableIndex, 17.9f), 17);
}

LANE_TEST(IsHarmlessOnHostileValues) {
    if (!UseLaneWidth(LANE_COUNT)) GTEST_SKIP() << "not on this processor";
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    for (const float x : {NOT_A_NUMBER, INFINITE, -INFINITE, 3e38f, -3e38f, 0.0f}) {
        EXPECT_TRUE(std::isfinite(Evaluate(Function::Exp2, x))) << x;
        EXPECT_TRUE(std::isfinite(Evaluate(Function::Log2, x))) << x;
        // Even 3e38 must give index 0, not the upper limit 20.
        EXPECT_EQ(Evaluate(Function::TableIndex, x), 0) << x;
    }
    EXPECT_EQ(Evaluate(Function::Clamp01, NOT_A_NUMBER), 0);
}

}  // namespace
}  // namespace kornavale
