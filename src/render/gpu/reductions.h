// The two kernels that answer a question, with the host's work around them. Both wait for the device.
#pragma once

#include <bitset>
#include <optional>
#include <span>

#include "render/gpu/launcher.h"

namespace kornavale {

// Which of the pictures differ from the current one in any bit. None does when the comparison cannot be made.
std::bitset<MOST_NEIGHBOURS> LaunchKornavaleTnrCmpKernel(Launcher& launcher, const PlaneStack& current,
                                                         std::span<const DevicePlanes> candidates);

// The mean of a plane, unless it cannot be measured.
std::optional<float> LaunchKornavaleTnrNeffKernel(Launcher& launcher, const PlaneStack& plane);

}  // namespace kornavale
