/*
 * Sums up skin samples and solves for the red and blue printer lights that bring their mean to the
 * skin reference. SkinSettings prepares two variants of the settings: `test` decides which pixels
 * are skin and is where the solver starts, and `reading` keeps the printer lights as set. Sums can
 * be gathered in parts and merged with Add. The solver and the exposure reading both refuse a
 * weight below FEWEST_SKIN_SAMPLES.
 */
#include "analysis/skin_statistics.h"

#include "analysis/linear_pair.h"
#include "chain/colour_chain.h"
#include "colour/skin.h"

namespace kornavale {
namespace {

// How far the ratios of red and of blue to green lie from the reference's, in natural logarithms.
Pair SkinLogChroma(const Rgb<float>& pixel, const WorkingSpacePlan& ws) {
    // The floor keeps zero and negative light out of the logarithms. A pixel with the reference's
    // ratios gives {0, 0}.
    const Rgb<float> ratios = Max(WsLogToLinear(pixel, ws), 1e-6f) / SkinReference(ws);
    return {std::log(ratios.r / ratios.g), std::log(ratios.b / ratios.g)};
}

Pair WithinPoints(Pair lights, double most) {
    return {std::clamp(lights.x, -most, most), std::clamp(lights.y, -most, most)};
}

}  // namespace

void SkinSums::Add(const Rgb<float>& sample) {
    constexpr float LARGEST_SAMPLE = 16384;
    sum += PerChannel([](float value) { return double{value}; }, sample);
    ++count;
    // Written as a negation so that a NaN, which fails every comparison, sets the flag too. The
    // sample is summed all the same.
    overflow |= !(Abs(sample.r) < LARGEST_SAMPLE && Abs(sample.g) < LARGEST_SAMPLE && Abs(sample.b) < LARGEST_SAMPLE);
}

void SkinSums::Add(const SkinSums& more) {
    sum += more.sum;
    count += more.count;
    overflow |= more.overflow;
}

// Needs a count above 0; without samples the division gives NaN.
Rgb<float> SkinSums::Mean() const {
    return PerChannel([&](double total) { return static_cast<float>(total / count); }, sum);
}

SkinSums SumsOf(const SampleRow& row) {
    SkinSums sums;
    for (int i = 0; i < row.Count(); ++i) sums.Add(row[i]);
    return sums;
}

// With one grid pixel in 9, 228 samples weigh 228 * 9 / 64 = 32, just enough for
// FEWEST_SKIN_SAMPLES, and 227 weigh 31. The product is taken in 64 bits so that it cannot
// overflow.
int WholeFrameWeight(int samples) { return static_cast<int>(std::int64_t{samples} * Square(SAMPLING_STEP) / 64); }

SkinSettings::SkinSettings(const PixelSettings& settings) : reading(settings) {
    reading.output = {};
    // Copied after the output is reset, so both variants stay in the working space. Green keeps
    // its printer light.
    test = reading;
    test.film.printerLights.r = test.film.printerLights.b = 0;
}

void SkinSettings::FindSkin(SampledRows& rows) const {
    rows.test.Take(RowStep::Output, rows.source, test);
    rows.test.Take(RowStep::SkinTest, rows.test, test);
}

PrinterLightsProposal SolvePrinterLights(const SkinSettings& skin, const SkinSums& source, int weight) {
    constexpr int STEPS = 4;
    constexpr double SINGULAR = 1e-8, SEARCHED_POINTS = 24, PRINTER_POINTS = 12, ROUNDS_INTO_RANGE = 12.05;
    constexpr double CLOSE_ENOUGH = 0.02, MUCH_BETTER = 0.1;
    if (!skin.test.film.PrintIsLive()) return {CorrectionKind::PrintOff};
    if (weight < FEWEST_SKIN_SAMPLES) return {CorrectionKind::NoSkin};

    PixelSettings trial = skin.test;
    // How far the mean lies from the reference under the given lights, in points. It overwrites
    // both lights of the shared `trial`, so calls do not depend on each other.
    const auto miss = [&](Pair lights) {
        trial.film.printerLights.r = static_cast<float>(lights.x) * DENSITY_PER_PRINTER_POINT;
        trial.film.printerLights.b = static_cast<float>(lights.y) * DENSITY_PER_PRINTER_POINT;
        return SkinLogChroma(ChainPointEvaluator(trial, source.Mean(), ChainReadingPoint::Output), trial.ws);
    };
    Pair lights;
    // Newton's method from zero lights. The slopes come from moving each light by one point. The
    // search may go past the printer's 12 points, up to 24, so that an overshoot can still come
    // back.
    for (int i = 0; i < STEPS; ++i) {
        const Pair missed = miss(lights);
        const std::optional<Pair> step =
            NewtonStep(missed, miss(lights + Pair{1, 0}) - missed, miss(lights + Pair{0, 1}) - missed, SINGULAR);
        if (!step) return {CorrectionKind::NoFit};
        lights = WithinPoints(lights + WithinPoints(*step, SEARCHED_POINTS), SEARCHED_POINTS);
    }
    // Lights of 12.04 pass and are cut to 12 below; 12.06 is out of range.
    if (std::max(std::abs(lights.x), std::abs(lights.y)) > ROUNDS_INTO_RANGE) return {CorrectionKind::OutOfRange};
    // The rest must be at most 0.02 or a tenth of the miss at zero lights: starting from 0.5, up
    // to 0.05 will do. A NaN fails the negated test and is refused.
    if (!(Length(miss(lights)) <= std::max(CLOSE_ENOUGH, MUCH_BETTER * Length(miss({})))))
        return {CorrectionKind::NotUniform};
    lights = WithinPoints(lights, PRINTER_POINTS);
    return {CorrectionKind::Solved, static_cast<float>(lights.x), static_cast<float>(lights.y)};
}

void SampleExposureStops(SkinReadout& readout, const SkinSums& reading, int weight, const WorkingSpacePlan& ws) {
    readout.exposureValid = weight >= FEWEST_SKIN_SAMPLES;
    // Otherwise the exposure is left as it was. Twice the light of mid grey reads 1 stop.
    if (readout.exposureValid)
        readout.exposure = Log2(Max(Luma(DecodeLight(reading.Mean(), ws)), DARKEST_LIGHT) / MID_GRAY_LIGHT);
}

}  // namespace kornavale
