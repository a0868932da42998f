/*
 * Prepares the chroma denoise and words its temporal outcome. ReadDenoise collects the controls,
 * and PlanDenoise adds the noise variance and the table of spatial weights for the render scale,
 * which the pixel code reads. ReportTemporal stands apart and only picks a status.
 */
#include "stages/denoise.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {
namespace {

constexpr double KERNEL_SPREAD = 8.82;  // twice its variance, in full-resolution pixels

// One axis of the full-resolution kernel, gathered by a tent onto a pixel `offset` proxy pixels away.
double ScaledKernelWeight(int offset, double spacing) {
    // At spacing 1 the tent passes just the tap at the offset itself. At spacing 2, offset 0
    // gathers 3.79 and offset 1 gathers 2.16, while offset 2 lies beyond the kernel's reach and
    // gets 0.
    double weight = 0;
    for (int tap = -DENOISE_RADIUS; tap <= DENOISE_RADIUS; ++tap) {
        weight += std::max(0.0, spacing - std::abs(tap - offset * spacing)) * std::exp(-tap * tap / KERNEL_SPREAD);
    }
    return weight;
}

}  // namespace

DenoiseParams ReadDenoise(const HostParamArray& params) {
    return {.noiseLevel = params.Slider(Param::NoiseLevel),
            .shadowBias = params.Slider(Param::ShadowBias),
            .gainShare = params.Slider(Param::GainShare),
            .chromaStrength = params.Slider(Param::ChromaStrength),
            .lumaSmoothing = params.Slider(Param::LumaSmoothing),
            .temporalStrength = params.Slider(Param::TemporalStrength)};
}

// A proxy's pixel is the mean of several, and so is less noisy.
DenoisePlan PlanDenoise(const DenoiseParams& denoise, float renderScale) {
    const float scale = renderScale > 0 && renderScale < 1 ? renderScale : 1;
    // Sigma shrinks with the scale: at half size a pixel averages four, which halves sigma and
    // quarters the variance.
    DenoisePlan plan = {denoise, Square(denoise.noiseLevel / 100 * MID_GRAY_LIGHT * scale)};
    // Dividing by the centre makes its weight 1, the weight with which DenoiseSums starts the
    // pixel itself.
    const auto share = [&](int offset) {
        return ScaledKernelWeight(offset, 1.0 / scale) / ScaledKernelWeight(0, 1.0 / scale);
    };
    for (int down = 0; down <= DENOISE_RADIUS; ++down) {
        for (int across = 0; across <= DENOISE_RADIUS; ++across) {
            plan.weights[down][across] = static_cast<float>(share(down) * share(across));
        }
    }
    return plan;
}

TemporalReport ReportTemporal(bool denoiseOn, bool temporalOn, std::optional<TemporalStatus> hostReason,
                              NeighbourCounts counts) {
    using enum TemporalStatus;
    // The first reason that applies wins, so the order matters: neighbours that were supplied but
    // not kept count as duplicates only after the other causes are ruled out.
    if (!denoiseOn) return {DenoiseOff};
    if (!temporalOn) return {StrengthZero};
    if (hostReason) return {*hostReason, counts.kept};
    if (counts.supplied == 0) return {NoNeighbours};
    if (counts.noisePlaneFailed) return {OutOfMemory};
    return {counts.kept == 0 ? DuplicateFrames : Active, counts.kept};
}

}  // namespace kornavale
