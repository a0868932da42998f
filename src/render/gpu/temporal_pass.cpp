/*
 * Blends neighbouring frames into the current picture. Supplied frames are decoded and compared
 * with the current picture, and those that differ are turned to linear light and handed to the
 * temporal kernel. The outcome goes into the settings as a report, and the noise plane is returned
 * for use after the blend.
 */
#include "render/gpu/device_passes.h"
#include "render/gpu/reductions.h"

namespace kornavale {
namespace {

std::vector<HostFrame> SuppliedNeighbours(const RenderSettings& settings) {
    std::vector<HostFrame> frames;
    // Two slots for each temporal frame: a setting of 2 looks at slots 0 to 3. Empty slots are
    // skipped, so positions in the result are not slot numbers.
    for (int slot = 0; settings.temporalOn && slot < 2 * settings.temporalFrames; ++slot) {
        if (settings.neighbours[slot]) frames.push_back(settings.neighbours[slot]);
    }
    return frames;
}

}  // namespace

// They go through the first segment as the current frame did, with its weave. One that finds no memory is left out.
std::vector<DevicePlanes> DevicePasses::DecodeNeighbours(const std::vector<HostFrame>& frames) {
    std::vector<DevicePlanes> decoded;
    for (const HostFrame& frame : frames) {
        DevicePlanes picture(params_.frame, 3, planes_.kind);
        if (!picture) continue;
        Launch(KornavaleSeg1Kernel, frame, picture.Image());
        decoded.push_back(std::move(picture));
    }
    return decoded;
}

DevicePlanes DevicePasses::BlendNeighbours() {
    const std::vector<HostFrame> frames = SuppliedNeighbours(settings_);
    DevicePlanes noise(params_.frame, frames.empty() ? 0 : 1, planes_.kind);
    // Without a noise plane nothing is decoded, so no neighbour is kept and the picture stays as
    // it is.
    const std::vector<DevicePlanes> decoded = noise ? DecodeNeighbours(frames) : std::vector<DevicePlanes>();

    KornavaleTemporalTaps taps;
    // Must come before the conversion below, which rewrites the neighbours in place while the
    // current picture stays as the first segment left it.
    const auto differs = LaunchKornavaleTnrCmpKernel(launcher_, planes_.current, decoded);
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // A neighbour identical to the current picture is dropped.
        if (!differs[i]) continue;
        Launch(KornavaleTnrLinKernel, decoded[i].Image());
        // The taps only view these planes; decoded owns them and must outlive the launch that
        // reads them.
        taps.light[taps.count++] = decoded[i].Image();
    }
    const NeighbourCounts counts = {
        .supplied = static_cast<int>(frames.size()), .noisePlaneFailed = !frames.empty() && !noise, .kept = taps.count};
    settings_.temporal = ReportTemporal(true, params_.temporalOn, settings_.temporalReason, counts);
    if (taps.count == 0) return {};

    Step(KornavaleTemporalKernel, taps, noise.Plane());
    // The mean makes the host wait for the device, so it is measured only for the view that shows
    // it.
    if (params_.show.diagCode == DiagCode::TemporalStatus) {
        if (const auto mean = LaunchKornavaleTnrNeffKernel(launcher_, noise)) settings_.temporal.noiseMean = *mean;
    }
    return noise;
}

}  // namespace kornavale
