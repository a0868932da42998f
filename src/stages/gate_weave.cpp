/*
 * Works out how far one frame's picture is shifted and the weights that resample it there.
 * ReadGateWeave gathers the settings, ComputeGateWeaveOffset mixes slow sway with frame-by-frame
 * jitter into a shift in pixels, and PlanGateWeave adds a set of Lanczos weights for each
 * direction. The noise is keyed by frame number, so no frame needs the result of the one before.
 */
#include "stages/gate_weave.h"

#include <algorithm>
#include <numeric>

#include "params/host_param_array.h"
#include "stages/smooth_noise.h"

namespace kornavale {
namespace {

constexpr float SMALLEST_AMOUNT = 1e-4f;
constexpr float SHORTEST_SIDEWAYS_CYCLE = 4;
constexpr float SIDEWAYS_JITTER_SHARE = 0.3f;

// A projector holds the film more loosely than a camera, and sways more than it jitters.
GateWeaveParams InProjector(GateWeaveParams weave) {
    weave.amount *= 1.4f;
    weave.verticalRatio = std::min(4.0f, 1.6f * weave.verticalRatio);
    // Sway truncates the cycle to whole frames, so the floor of 1 keeps a cycle of 1.5, halved to
    // 0.75, from becoming a period of 0.
    weave.cycleFrames = std::max(1.0f, 0.5f * weave.cycleFrames);
    weave.jitter *= 0.4f;
    return weave;
}

float Sway(int frameNumber, float cycleFrames, std::uint32_t salt) {
    constexpr std::uint32_t KEY_STEP = 17;
    return SmoothNoise1D(frameNumber, Truncate(cycleFrames), KEY_STEP, salt);
}

float Jitter(int frameNumber, int fold, std::uint32_t salt) {
    return 2 * Hash(FoldBits(Wrapping(frameNumber), fold) ^ salt) - 1;
}

float Lanczos3(float distance) {
    if (std::fabs(distance) < 1e-6f) return 1;
    const float angle = PI * distance;
    return std::fabs(distance) < 3 ? std::sin(angle) / angle * std::sin(angle / 3) / (angle / 3) : 0;
}

}  // namespace

GateWeaveParams ReadGateWeave(const HostParamArray& params) {
    return {.mode = params.Choice<WeaveMode>(Param::WeaveMode),
            .anamorphic = params.Checked(Param::AnamorphicWeave),
            .amount = params.Checked(Param::GateWeave) ? params.Slider(Param::WeaveAmount) : 0,
            .verticalRatio = params.Slider(Param::WeaveVerticalRatio),
            .cycleFrames = params.Slider(Param::WeaveCycle),
            .jitter = params.Slider(Param::WeaveJitter)};
}

GateWeaveShift ComputeGateWeaveOffset(const GateWeaveParams& weave, int frameNumber, FrameSize frame) {
    const GateWeaveParams gate = weave.mode == WeaveMode::ProjectorGate ? InProjector(weave) : weave;
    if (gate.amount < SMALLEST_AMOUNT) return {};

    // Sideways the sway takes at least four frames and jitter gets only 0.3 of its vertical share.
    // The two directions use different salts, or they would move in step.
    const float across = Mix(Sway(frameNumber, std::max(SHORTEST_SIDEWAYS_CYCLE, gate.cycleFrames), 0),
                             Jitter(frameNumber, 7, 760971025), SIDEWAYS_JITTER_SHARE * gate.jitter);
    const float down = Mix(Sway(frameNumber, gate.cycleFrames, 1000), Jitter(frameNumber, 5, 2654435769), gate.jitter);
    const float reach = gate.amount / 100 * ToFloat(frame.LongSide());
    return {true, across * reach, down * reach * gate.verticalRatio * (gate.anamorphic ? 0.5f : 1)};
}

LanczosTaps LanczosWeights(float position) {
    // Floor matters for negative shifts: -0.3 gives -1 and so taps -3 to 2, all within the
    // kernel's reach of 3. Truncation alone would give -2 to 3, the last of them 3.3 away.
    LanczosTaps taps = {.first = Truncate(Floor(position)) - LANCZOS_TAPS_BEFORE};
    for (int tap = 0; tap < LANCZOS_TAPS; ++tap) taps.weights[tap] = Lanczos3(position - ToFloat(taps.first + tap));
    // Six samples of the kernel rarely add up to exactly 1, and undivided they would make
    // brightness vary with the shift.
    const float total = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.0f);
    for (float& weight : taps.weights) weight /= total;
    return taps;
}

GateWeavePlan PlanGateWeave(const GateWeaveParams& weave, int frameNumber, FrameSize frame) {
    const auto [on, dx, dy] = ComputeGateWeaveOffset(weave, frameNumber, frame);
    if (!on) return {};
    return {.active = true,
            .across = {dx, LanczosWeights(dx)},
            .down = {dy, LanczosWeights(dy)},
            .textureShift = weave.mode == WeaveMode::ProjectorGate ? TextureShift{dx, dy} : TextureShift{}};
}

}  // namespace kornavale
