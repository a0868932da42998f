/*
 * Runs the comparison and the mean on the device, each with a small result buffer that is copied
 * back and finished on the host. The copy back makes the host wait for the kernels launched before
 * it.
 */
#include "render/gpu/reductions.h"

#include <numeric>

namespace kornavale {

std::bitset<MOST_NEIGHBOURS> LaunchKornavaleTnrCmpKernel(Launcher& launcher, const PlaneStack& current,
                                                         std::span<const DevicePlanes> candidates) {
    constexpr int BLOCKS = 1024;
    if (candidates.empty()) return {};
    // One slot for each possible neighbour, so callers must pass at most MOST_NEIGHBOURS
    // candidates.
    std::array<int, MOST_NEIGHBOURS> flags;
    const DeviceBuffer results(sizeof flags);
    // The kernel only ever sets a flag, so each must start at zero.
    if (!results || !Succeeded(cudaMemset(results.Data(), 0, sizeof flags))) return {};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The three planes lie without gaps, so they compare as one run: a 10 by 4 picture gives
        // 120 floats.
        launcher.Launch(KornavaleTnrCmpKernel, {BLOCKS, REDUCTION_BLOCK_THREADS}, current.values, candidates[i].values,
                        3 * PixelCount(current.size), results.Data<int>() + i);
    }
    if (!Succeeded(cudaMemcpy(flags.data(), results.Data(), sizeof flags, cudaMemcpyDeviceToHost))) return {};
    std::bitset<MOST_NEIGHBOURS> differs;
    for (std::size_t i = 0; i < candidates.size(); ++i) differs[i] = flags[i] != 0;
    return differs;
}

std::optional<float> LaunchKornavaleTnrNeffKernel(Launcher& launcher, const PlaneStack& plane) {
    constexpr int BLOCKS = 256;
    std::array<double, BLOCKS> sums;
    const DeviceBuffer results(sizeof sums);
    if (!results) return std::nullopt;
    const std::size_t count = PixelCount(plane.size);
    launcher.Launch(KornavaleTnrNeffKernel, {BLOCKS, REDUCTION_BLOCK_THREADS}, plane.values, count,
                    results.Data<double>());
    if (!Succeeded(cudaMemcpy(sums.data(), results.Data(), sizeof sums, cudaMemcpyDeviceToHost))) return std::nullopt;
    // Each block leaves a partial sum, and the host adds them before dividing by the pixel count.
    return static_cast<float>(std::accumulate(sums.begin(), sums.end(), 0.0) / static_cast<double>(count));
}

}  // namespace kornavale
