// The film stocks, in the order of the "Stock (Negative)" control.
#pragma once

#include <iterator>

#include "base/rgb.h"

namespace kornavale {

// Describes each film stock as one row of constants, looked up by the position of its enumerator.
// ReadStock picks the row with the control's index and keeps the enumerator as an id, so
// enumerators, rows and control entries must share one order. The assertion at the end compares
// only the counts, so two swapped rows would still compile and give a stock another's look.
enum class Stock {
    Aurora50D,
    Vesper500T,
    Meridian250D,
    Vesper500TDay,
    Sempra500T,
    Teatro2383,
    Vivezza50,
    Noir5222,
    Sempra250D,
    Nocturne200T,
    Noir5231,
};
// Kept by hand: a new stock needs an enumerator, a row in the same place and a higher count here.
inline constexpr int STOCK_COUNT = 11;

// StockColorPixel turns its result grey on this test, after mixing by strength, so these stocks
// lose their colour even at strength 0. Their rows cannot do it, since they hold a saturation of
// 1, no tints and an identity mix.
constexpr bool IsMonochrome(Stock stock) { return stock == Stock::Noir5222 || stock == Stock::Noir5231; }

// The rows fill these fields by position, so moving one float past another would compile and
// silently exchange their values.
struct NegativeStock {
    float baseGamma, shadowDensity, highlightRolloff, toeSoftness, saturation;
    Rgb<float> shadowTint, highlightTint;
    Matrix3 channelMix;
    // The three channels add up to 0 in every row, as in 0.005291 - 0.010883 + 0.005592, so they
    // part the channels without moving their average.
    Rgb<float> gammaOffset;
};

// clang-format off
inline constexpr NegativeStock NEGATIVE_STOCKS[] = {
    // Aurora 50D
    {0.273732f, 0.012f, 0.44f, 0.36f, 1.05f,
     {0.002f, 0.001f, -0.001f}, {0.005f, 0.001f, -0.003f},
     {{1, 0, 0}, {0.008f, 1, 0}, {0, 0, 1}}, {0.005291f, -0.010883f, 0.005592f}},
    // Vesper 500T
    {0.2f, 0.018f, 0.4f, 0.35f, 1.06f,
     {0.003f, 0.001f, -0.002f}, {0.008f, 0.002f, -0.005f},
     {{1, 0, 0}, {0.01f, 1, 0}, {0, 0, 1}}, {0.012158f, -0.025f, 0.012842f}},
    // Meridian 250D
    {0.2f, 0.01f, 0.4f, 0.35f, 1.04f,
     {0.003f, 0.001f, -0.002f}, {0.007f, 0.002f, -0.004f},
     {{1, 0, 0}, {0.01f, 1, 0}, {0, 0, 1}}, {0.011974f, -0.02462f, 0.012646f}},
    // Vesper 500T Day (no 85)
    {0.2f, 0.02f, 0.4f, 0.35f, 1.08f,
     {-0.01f, 0.003f, 0.008f}, {0.012f, 0.004f, -0.008f},
     {{1, 0, -0.02f}, {0.01f, 1, 0.03f}, {0, 0.02f, 1}}, {0.012158f, -0.025f, 0.012842f}},
    // Sempra 500T
    {0.167979f, 0.015f, 0.3f, 0.3f, 0.9f,
     {-0.012f, 0.005f, 0.01f}, {-0.003f, 0.002f, 0.005f},
     {{1, -0.01f, 0}, {0, 1, 0.035f}, {0, 0.015f, 1}}, {0.064574f, -0.132213f, 0.067639f}},
    // Teatro 2383 (print)
    {0.32f, 0.025f, 0.45f, 0.38f, 1.08f,
     {0.005f, 0.002f, -0.003f}, {0.018f, 0.007f, -0.012f},
     {{1, 0, -0.01f}, {0.025f, 1, 0}, {0, -0.01f, 1}}, {0, 0, 0}},
    // Vivezza 50 (reversal)
    {0.38f, 0.03f, 0.4f, 0.2f, 1.28f,
     {-0.015f, 0.008f, 0.018f}, {0.01f, -0.005f, 0.008f},
     {{1, 0, -0.02f}, {0, 1, 0.02f}, {-0.02f, 0, 1}}, {0, 0, 0}},
    // Noir 5222 (1959)
    {0.556042f, 0.015f, 0.25f, 0.55f, 1,
     {0, 0, 0}, {0, 0, 0},
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}},
    // Sempra 250D
    {0.144558f, 0.012f, 0.32f, 0.28f, 0.88f,
     {-0.01f, 0.004f, 0.008f}, {-0.002f, 0.002f, 0.004f},
     {{1, -0.008f, 0}, {0, 1, 0.028f}, {0, 0.012f, 1}}, {0.088539f, -0.18155f, 0.093011f}},
    // Nocturne 200T
    {0.2f, 0.016f, 0.4f, 0.35f, 1.05f,
     {0.003f, 0.001f, -0.002f}, {0.008f, 0.002f, -0.005f},
     {{1, 0, 0}, {0.01f, 1, 0}, {0, 0, 1}}, {0.012159f, -0.024999f, 0.01284f}},
    // Noir 5231
    {0.556042f, 0.013f, 0.25f, 0.4f, 1,
     {0, 0, 0}, {0, 0, 0},
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}},
};
// clang-format on
static_assert(std::size(NEGATIVE_STOCKS) == STOCK_COUNT, "NEGATIVE_STOCKS needs a row for every Stock");

}  // namespace kornavale
