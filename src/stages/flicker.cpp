#include "stages/flicker.h"

#include "stages/film_format.h"
#include "stages/smooth_noise.h"

namespace kornavale {
namespace {

enum class FlickerMode { ProjectorDrift, CameraModern, HandCrank, MainsBeat };

// The independent random draws of one frame.
enum class Draw : std::int32_t {
    CameraShutter = -1809768135,
    FirstCrank = 1343696289,
    SecondCrank = 772944853,
    DropoutChance = -653933737,
    DropoutDepth = -1224685173,
    DropoutDirection = 397221071,
};

// How much less red and green swing than blue, at full colour wander: a dimming lamp turns warm.
constexpr Rgb<float> LAMP_STEADINESS = {0.249644f, 0.181661f, 0};

struct Lamp {
    int counter;
    float frameRate;
    float speed;   // Hz
    float amount;  // stops

    // In 0..1. Consecutive counters need more rounds of the hash than a lattice does.
    float Random(Draw draw) const {
        const std::uint32_t seed = Wrapping(counter) * HASH_COLUMN_STEP + static_cast<std::uint32_t>(draw);
        return HashedFraction(HashRound(HashRound(HashRound(HashRound(seed, 13), 15), 26), 15));
    }

    float Beat() const { return std::sin(ToFloat(counter) / frameRate * speed * HASHED_TURN); }
};

// The mean of 2^(stops * sin(phase)) over all phases.
float BesselI0Pow2(float stops) {
    constexpr int TERMS = 10;
    float term = 1, sum = 1;
    for (int k = 1; k <= TERMS; ++k) {
        term *= Square(stops * LN_2 / 2) / ToFloat(k * k);
        sum += term;
    }
    return sum;
}

// The mean of 2^(stops * u) for u uniform in -1..1.
float SinhcPow2(float stops) {
    const float exponent = stops * LN_2;
    return std::fabs(exponent) < 1e-6f ? 1 : std::sinh(exponent) / exponent;
}

struct Swing {
    float position;  // -1..1
    float meanGain;  // over many frames; dividing by it keeps the clip's brightness
};

Swing ProjectorDrift(const Lamp& lamp) {
    constexpr float DRIFT_SHARE = 0.3f, BEAT_SHARE = 0.7f;
    constexpr std::uint32_t KEY_STEP = 43, SALT = 3571;
    const int period = Max(Truncate(lamp.frameRate / lamp.speed), 1);
    const float phase = SmoothNoisePhase(lamp.counter, period);
    const float drift = DRIFT_SHARE * lamp.amount;
    return {DRIFT_SHARE * SmoothNoise1D(lamp.counter, period, KEY_STEP, SALT) + BEAT_SHARE * lamp.Beat(),
            SinhcPow2((1 - phase) * drift) * SinhcPow2(phase * drift) * BesselI0Pow2(BEAT_SHARE * lamp.amount)};
}

Swing SwingOf(const Lamp& lamp, FlickerMode mode) {
    switch (mode) {
        case FlickerMode::ProjectorDrift: return ProjectorDrift(lamp);
        case FlickerMode::CameraModern: return {2 * lamp.Random(Draw::CameraShutter) - 1, SinhcPow2(lamp.amount)};
        case FlickerMode::HandCrank:
            return {lamp.Random(Draw::FirstCrank) + lamp.Random(Draw::SecondCrank) - 1,
                    Square(SinhcPow2(lamp.amount / 2))};
        case FlickerMode::MainsBeat: break;
    }
    return {lamp.Beat(), BesselI0Pow2(lamp.amount)};
}

// Now and then a frame is far off, and mostly too dark.
float DropoutStops(const Lamp& lamp, float chance) {
    constexpr float DARK_SHARE = 0.8f, SHALLOWEST_DEPTH = 4;
    if (chance <= lamp.Random(Draw::DropoutChance)) return 0;
    const float stops = (1 + lamp.Random(Draw::DropoutDepth)) * SHALLOWEST_DEPTH * lamp.amount;
    return lamp.Random(Draw::DropoutDirection) > DARK_SHARE ? stops : -stops;
}

}  // namespace

FlickerPlan SetupFlicker(const HostParamArray& params, int frameNumber, float frameRate) {
    constexpr float USUAL_FRAME_RATE = 24, HIGHEST_FRAME_RATE = 1000;
    const Lamp lamp = {.counter = AnimatedSeed(params, Param::FlickerSeed, Param::AnimateFlicker, frameNumber),
                       .frameRate = frameRate > 0 && frameRate <= HIGHEST_FRAME_RATE ? frameRate : USUAL_FRAME_RATE,
                       .speed = params.Slider(Param::FlickerSpeed),
                       .amount = params.Slider(Param::FlickerAmount)};
    if (!params.Checked(Param::Flicker) || lamp.amount == 0) return {};

    const auto mode = params.Choice<FlickerMode>(Param::FlickerMode);
    const Swing swing = SwingOf(lamp, mode);
    const float stops = swing.position * lamp.amount + DropoutStops(lamp, params.Percent(Param::DropoutChance));
    const float gain = std::exp2(stops) / swing.meanGain;

    const bool fromLamp = mode == FlickerMode::ProjectorDrift || mode == FlickerMode::MainsBeat;
    const float wander = fromLamp ? params.Slider(Param::FlickerColorWander) : 0;
    return {true, Mix(gain, 1.0f, LAMP_STEADINESS * wander)};
}

}  // namespace kornavale
