// The noise that grain is made of. It depends on the position and the seed, never on the picture.
#pragma once

#include "base/rgb.h"
#include "stages/lattice_noise.h"

namespace kornavale {

// Red and green are the two halves of one Gaussian pair.
struct OctaveLattice {
    static constexpr int CHANNELS = 3;
    std::uint32_t redGreenSeed, blueSeed;
    std::uint32_t angleStep;  // from a radius's seed to its angle's
};

// Each channel's own values, and a part that all three share.
struct StreakLattice {
    static constexpr int CHANNELS = 3;
    OctaveLattice own;
    std::uint32_t sharedSeed;
};

struct CoarseLattice {
    static constexpr int CHANNELS = 3;
    std::array<std::uint32_t, CHANNELS> seeds;
};

inline constexpr std::uint32_t GRAIN_ANGLE_STEP = 17;
inline constexpr float STREAK_OWN_SHARE = 0.45f;
inline constexpr float STREAK_SHARED_SHARE = 0.25f;

// A place at which the noise is taken, in pixels from the pixel.
struct GrainSample {
    float dx, dy;
    float weight;
};

// Each noise's share of the whole is in its gain. One without a share is false, and is not worked out.
struct GrainNoisePlan {
    bool mono = false;
    // Large grain clumps: a slow noise pushes the octaves about by some pixels, and `shape` thins out faint values.
    Noise<UniformLattice<2>> warp;
    float shape = 0;
    std::array<Noise<OctaveLattice>, 3> octaves;
    float octaveShare = 0;  // after shaping
    std::array<Noise<UniformLattice<3>>, 3> soft;
    Noise<StreakLattice> streak;
    Noise<CoarseLattice> coarse;

    // Crispness is an unsharp mask. Its taps see the first octave alone, and in mono no blue but the streak's.
    GrainSample centre = {};
    bool crisp = false;
    std::array<GrainSample, 12> taps = {};
};

KORNAVALE_PIXEL_BEGIN

template <class Ints>
KORNAVALE_PIXEL NoiseValues<FloatOf<Ints>, 3> NodeValues(const OctaveLattice& lattice, Ints column, Ints row) {
    const auto redGreen = GaussianPairAt(column, row, lattice.redGreenSeed, lattice.redGreenSeed + lattice.angleStep);
    const auto blue = GaussianPairAt(column, row, lattice.blueSeed, lattice.blueSeed + lattice.angleStep);
    return {{redGreen.cosine, redGreen.sine, blue.cosine}};
}

template <class Ints>
KORNAVALE_PIXEL auto NodeValues(const StreakLattice& lattice, Ints column, Ints row) {
    const auto shared = GaussianPairAt(column, row, lattice.sharedSeed, lattice.sharedSeed + GRAIN_ANGLE_STEP).cosine;
    auto values = NodeValues(lattice.own, column, row);
    for (auto& value : values.channel) value = STREAK_OWN_SHARE * value + STREAK_SHARED_SHARE * shared;
    return values;
}

template <class Ints>
KORNAVALE_PIXEL auto NodeValues(const CoarseLattice& lattice, Ints column, Ints row) {
    const auto valueOf = [&](std::uint32_t seed) {
        return GaussianPairAt(column, row, seed, seed + GRAIN_ANGLE_STEP).cosine;
    };
    const auto& seeds = lattice.seeds;
    return NoiseValues<FloatOf<Ints>, 3>{{valueOf(seeds[0]), valueOf(seeds[1]), valueOf(seeds[2])}};
}

// Blends towards the value to the power 1.25, scaled to keep its variance.
template <class F>
KORNAVALE_PIXEL F GrainShape(F value, float shape) {
    return value * (Sqrt(Sqrt(Abs(value))) * (0.901f * shape) + (1 - shape));
}

// Channels beyond the count are 0.
template <int Channels, class Lattice>
KORNAVALE_PIXEL Rgb<float> RgbNoiseAt(const Noise<Lattice>& noise, float x, float y) {
    Rgb<float> values = {};
    if (!noise) return values;
    const auto found = NoiseAt<Channels>(noise, x, y);
    for (int i = 0; i < Channels; ++i) values[i] = found.channel[i];
    return values;
}

// One sample, of the first `octaves` octaves.
template <int Channels>
KORNAVALE_PIXEL Rgb<float> GrainNoise(float x, float y, int octaves, const GrainNoisePlan& plan) {
    const Rgb<float> push = RgbNoiseAt<2>(plan.warp, x, y);
    Rgb<float> sum = {};
    for (int i = 0; i < octaves; ++i) sum += RgbNoiseAt<Channels>(plan.octaves[i], x + push.r, y + push.g);
    sum = plan.octaveShare *
          PerChannel([](float value, float shape) { return GrainShape(value, shape); }, sum, plan.shape);
    for (const auto& soft : plan.soft) sum += RgbNoiseAt<Channels>(soft, x, y);
    return sum + RgbNoiseAt<3>(plan.streak, x, y);
}

KORNAVALE_PIXEL Rgb<float> FineGrainNoise(float x, float y, const GrainNoisePlan& plan) {
    Rgb<float> sum = plan.centre.weight * GrainNoise<3>(x, y, static_cast<int>(plan.octaves.size()), plan);
    if (!plan.crisp) return sum;
    for (const GrainSample& tap : plan.taps) {
        const float tapX = x + tap.dx, tapY = y + tap.dy;
        sum += tap.weight * (plan.mono ? GrainNoise<2>(tapX, tapY, 1, plan) : GrainNoise<3>(tapX, tapY, 1, plan));
    }
    return sum;
}

// Not shaped yet. Mono grain has red alone.
KORNAVALE_PIXEL Rgb<float> CoarseGrainNoise(float x, float y, const GrainNoisePlan& plan) {
    return plan.mono ? RgbNoiseAt<1>(plan.coarse, x, y) : RgbNoiseAt<3>(plan.coarse, x, y);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
