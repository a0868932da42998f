#include <cstdint>

#include "platform/entry_point.h"

// On a laptop with two GPUs, NVIDIA's driver looks for this export and then runs CUDA on the discrete one.
KORNAVALE_ENTRY_POINT const std::uint32_t NvOptimusEnablementCuda = 1;
