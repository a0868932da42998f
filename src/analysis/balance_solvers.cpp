/*
 * Relates a white balance to the chroma shift that it gives a grey, and finds the balance that
 * would make a frame's bright cells neutral. WheelMarkerOffset is the forward model, and
 * BalanceSolver inverts it by evaluating it repeatedly from a starting guess. AutoBalanceReading
 * needs no search: it sums the brightest cells and solves two logarithmic equations. Both routes
 * clamp what they solve to the sliders' ranges.
 */
#include "analysis/balance_solvers.h"

#include <algorithm>
#include <optional>

#include "analysis/linear_pair.h"
#include "params/param_table.h"

namespace kornavale {
namespace {

// A grey of 1 under a balance is simply its gains, so these pass through the output's gamut and
// encoding like a pixel.
Chroma<float> BalanceGreyChroma(WhiteBalance balance, const PixelSettings& settings) {
    const Rgb<float> light = Transform(settings.output.fromWorkingGamut, WhiteBalanceGains(balance, settings.ws.id));
    return ChromaOf(EncodeForOutputId(light, settings.output.encoding, settings.ws));
}

double WithinRange(double value, Param slider) {
    return std::clamp(value, RowOf(slider).minimum, RowOf(slider).maximum);
}

// Strict at both ends, because a clamped value sits exactly on a limit and must not count as
// inside.
bool IsInsideRange(double value, Param slider) {
    return value > RowOf(slider).minimum && value < RowOf(slider).maximum;
}

// A balance as a Pair is the temperature and the tint.
Pair WithinRanges(Pair balance) {
    return {WithinRange(balance.x, Param::Temperature), WithinRange(balance.y, Param::Tint)};
}

WhiteBalance AsBalance(Pair balance) { return {static_cast<float>(balance.x), static_cast<float>(balance.y)}; }

double Taxicab(Pair pair) { return std::abs(pair.x) + std::abs(pair.y); }

// The sum of the cells that are nearly as bright as the brightest.
std::optional<Rgb<float>> EstimateNeutralFromGrid(std::span<const Rgb<float>> cells) {
    constexpr float SHARE_OF_BRIGHTEST = 0.55f, FAINTEST = 1e-6f;
    constexpr int FEWEST_CELLS = 8;
    float brightest = 0;
    for (const Rgb<float>& cell : cells) brightest = Max(Luma(cell), brightest);
    Rgb<float> sum = {};
    int count = 0;
    for (const Rgb<float>& cell : cells) {
        // The negated test also skips a cell whose luma is NaN. With a brightest of 0.8, cells
        // from 0.44 up count.
        if (!(Luma(cell) >= SHARE_OF_BRIGHTEST * brightest)) continue;
        sum += cell;
        ++count;
    }
    if (brightest < FAINTEST || count < FEWEST_CELLS || sum.g < FAINTEST) return std::nullopt;
    return sum;
}

WhiteBalance SolveBalanceFromSample(Rgb<float> neutral, const PixelSettings& settings) {
    // The cells already carry the present balance, so its gains are divided out; the result
    // replaces that balance instead of adding to it.
    if (settings.balanceOn) neutral /= WhiteBalanceGains(settings.balance.whiteBalance, settings.ws.id);
    const float redOverGreen = neutral.r / neutral.g, blueOverGreen = neutral.b / neutral.g;
    if (!(redOverGreen > 0 && blueOverGreen > 0)) return {};
    // The model is ln(r/g) = gel.red * temperature - TINT_EXPONENT * tint, and likewise for blue.
    // Subtracting the two cancels the tint; the red equation then gives the tint from the clamped
    // temperature.
    const GelExponents& gel = GelExponentsOf(settings.ws.id);
    const double temperature =
        WithinRange((Ln(redOverGreen) - Ln(blueOverGreen)) / (gel.red - gel.blue), Param::Temperature);
    return AsBalance(
        {temperature, WithinRange((gel.red * temperature - Ln(redOverGreen)) / TINT_EXPONENT, Param::Tint)});
}

}  // namespace

Chroma<float> WheelMarkerOffset(WhiteBalance balance, const PixelSettings& settings) {
    const Chroma<float> moved = BalanceGreyChroma(balance, settings), grey = BalanceGreyChroma({}, settings);
    return {moved.cb - grey.cb, moved.cr - grey.cr};
}

// Newton's method, with each step halved until it helps.
BalanceSolution BalanceSolver(Chroma<float> target, WhiteBalance start, const PixelSettings& settings) {
    constexpr int MOST_STEPS = 40;
    constexpr double CLOSE_ENOUGH = 2e-6, SINGULAR = 1e-14, SHORTEST_SHARE = 1.0 / 128;
    const auto miss = [&](Pair balance) {
        const Chroma<float> offset = WheelMarkerOffset(AsBalance(balance), settings);
        return Pair{offset.cb - target.cb, offset.cr - target.cr};
    };
    Pair balance = WithinRanges({start.temperature, start.tint});
    for (int steps = 0; steps < MOST_STEPS; ++steps) {
        const Pair missed = miss(balance);
        if (std::abs(missed.x) < CLOSE_ENOUGH && std::abs(missed.y) < CLOSE_ENOUGH) {
            return {AsBalance(balance),
                    IsInsideRange(balance.x, Param::Temperature) && IsInsideRange(balance.y, Param::Tint)};
        }
        // Central differences: the temperature probes lie one unit apart, so their difference is
        // the slope, while the tint probes lie half a unit apart, hence the doubling.
        const Pair perMired = miss(balance + Pair{0.5, 0}) - miss(balance - Pair{0.5, 0});
        const Pair perCc = (miss(balance + Pair{0, 0.25}) - miss(balance - Pair{0, 0.25})) * 2;
        const std::optional<Pair> step = NewtonStep(missed, perMired, perCc, SINGULAR);
        if (!step) break;
        Pair tried = balance;
        // Tries shares from 1 down to 1/128; if none helps, the last is taken all the same.
        for (double share = 1; share >= SHORTEST_SHARE; share /= 2) {
            tried = WithinRanges(balance + *step * share);
            if (Taxicab(miss(tried)) <= Taxicab(missed)) break;
        }
        balance = tried;
    }
    return {AsBalance(balance)};
}

WhiteBalanceReading AutoBalanceReading(const PixelSettings& settings, std::span<const Rgb<float>> cells) {
    const std::optional<Rgb<float>> neutral = EstimateNeutralFromGrid(cells);
    if (!neutral) return {};
    return {true, neutral->r / neutral->g, neutral->b / neutral->g, SolveBalanceFromSample(*neutral, settings)};
}

}  // namespace kornavale
