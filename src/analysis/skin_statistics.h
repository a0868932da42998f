// What the skin in a frame comes to, and the printer lights that would put it on the reference.
#pragma once

#include "analysis/sample_rows.h"

namespace kornavale {

// Fewer samples than this say nothing.
inline constexpr int FEWEST_SKIN_SAMPLES = 32;

struct SkinSums {
    Rgb<double> sum = {};
    int count = 0;
    bool overflow = false;  // a sample was absurdly large, or not a number

    void Add(const Rgb<float>& sample);
    void Add(const SkinSums& more);
    Rgb<float> Mean() const;
};

SkinSums SumsOf(const SampleRow& row);

// The whole-frame statistics count one proxy pixel in 64, of which the sampled grid has one in 9.
int WholeFrameWeight(int samples);

// Skin is judged in the working space, whatever the output; and it is found without the red and blue printer lights,
// so that typing in the proposal does not change which pixels it came from.
struct SkinSettings {
    explicit SkinSettings(const PixelSettings& settings);

    // Leaves 1 or 0 for each of `rows.source` in `rows.test`.
    void FindSkin(SampledRows& rows) const;

    PixelSettings reading;
    PixelSettings test;
};

// For the mean of source values, with the weight of so many samples.
PrinterLightsProposal SolvePrinterLights(const SkinSettings& skin, const SkinSums& source, int weight);

// Stops from mid grey, of working-space code values.
void SampleExposureStops(SkinReadout& readout, const SkinSums& reading, int weight, const WorkingSpacePlan& ws);

}  // namespace kornavale
