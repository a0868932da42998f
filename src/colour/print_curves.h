// The print stock's characteristic curves: print density (Y) against the density of the negative it is exposed through
// (X).
#pragma once

#include <array>

namespace kornavale {

// Samples three falling curves, one per channel, at 41 shared densities, so that entry i of each Y
// table belongs to entry i of the X table. The X step is about 0.0516, which puts a negative
// density of 1.032 at entry 20. A table with too many values fails to compile, but one with too
// few is filled up with zeros, which would end its curve in a false drop.
inline constexpr int PRINT_CURVE_SEGMENTS = 40;
using PrintCurvePoints = std::array<float, PRINT_CURVE_SEGMENTS + 1>;

// Evenly spaced.
inline constexpr PrintCurvePoints PF_SLUT_X = {
    0,        0.0516f,  0.1032f,  0.1548f,  0.2064f,  0.258f,   0.3096f,  0.3612f,  0.4128f,  0.4644f,  0.516f,
    0.5676f,  0.6192f,  0.6708f,  0.7224f,  0.774f,   0.8256f,  0.8772f,  0.9288f,  0.9804f,  1.032f,   1.0836f,
    1.1352f,  1.1868f,  1.23841f, 1.29001f, 1.34161f, 1.39321f, 1.44481f, 1.49641f, 1.54801f, 1.59961f, 1.65121f,
    1.70281f, 1.75441f, 1.80601f, 1.85761f, 1.90921f, 1.96081f, 2.01241f, 2.06401f};

// Never rises from one entry to the next: a denser negative gives a thinner print. Entry 20 holds
// 0.54387.
inline constexpr PrintCurvePoints PF_SLUT_Y_R = {
    3.89026f, 3.82919f, 3.7597f,  3.67802f, 3.5733f,  3.45003f, 3.30755f, 3.1384f,  2.95183f, 2.74562f, 2.52526f,
    2.28684f, 2.05185f, 1.81687f, 1.58333f, 1.36101f, 1.15484f, 0.96254f, 0.79319f, 0.65461f, 0.54387f, 0.4491f,
    0.37462f, 0.31648f, 0.26811f, 0.22571f, 0.19062f, 0.16366f, 0.13881f, 0.12291f, 0.10817f, 0.09615f, 0.08634f,
    0.07835f, 0.07182f, 0.06651f, 0.06217f, 0.05863f, 0.05575f, 0.0534f,  0.05148f};

// Entry 20 holds 0.58763 here against red's 0.54387, so equal negative densities do not print as
// equal densities.
inline constexpr PrintCurvePoints PF_SLUT_Y_G = {
    3.78702f, 3.70769f, 3.61323f, 3.50673f, 3.37795f, 3.2397f,  3.08006f, 2.90443f, 2.71771f, 2.51586f, 2.30146f,
    2.08057f, 1.87055f, 1.66386f, 1.46387f, 1.28531f, 1.11384f, 0.95603f, 0.81974f, 0.69321f, 0.58763f, 0.49384f,
    0.4147f,  0.3452f,  0.28609f, 0.23283f, 0.1939f,  0.16238f, 0.13857f, 0.12382f, 0.10841f, 0.09595f, 0.08585f,
    0.07769f, 0.07108f, 0.06572f, 0.06139f, 0.05789f, 0.05505f, 0.05275f, 0.05089f};

// Levels off at 0.10367, about twice where red and green end.
inline constexpr PrintCurvePoints PF_SLUT_Y_B = {
    3.86237f, 3.80654f, 3.7346f,  3.64482f, 3.53884f, 3.40904f, 3.24472f, 3.05517f, 2.84314f, 2.62373f, 2.38507f,
    2.14345f, 1.90286f, 1.66176f, 1.44582f, 1.25236f, 1.08083f, 0.92987f, 0.80275f, 0.69234f, 0.59871f, 0.51785f,
    0.44741f, 0.38731f, 0.3321f,  0.28569f, 0.24965f, 0.21716f, 0.19347f, 0.17302f, 0.15738f, 0.14565f, 0.13587f,
    0.12805f, 0.12219f, 0.1173f,  0.11535f, 0.11241f, 0.10948f, 0.10655f, 0.10367f};

}  // namespace kornavale
