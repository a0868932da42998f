#pragma once

#include <cuda_runtime.h>

namespace kornavale::cuda_stand_in {

// Calls `thread` for every thread of every block, with threadIdx and its like set.
void RunGrid(dim3 grid, dim3 block, const std::function<void()>& thread);

}  // namespace kornavale::cuda_stand_in
