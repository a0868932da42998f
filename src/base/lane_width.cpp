/*
 * Picks the lane width for the CPU passes. The processor is asked once, on first use, and the
 * answer stays in one atomic that LaneWidth reads and UseLaneWidth overwrites after checking the
 * width.
 */
#include "base/lane_width.h"

#include <algorithm>
#include <atomic>

namespace kornavale {
namespace {

// The features are those that base/pixel_code.h compiles each width for.
bool ProcessorRuns(int width) {
#ifdef __GNUC__
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (width == 8) return avx2;
    if (width == 16) {
        return avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    }
#endif
    return width <= 4;
}

int WidestSupported() {
    // The last width that runs wins, so the result is the widest only while COMPILED_LANE_WIDTHS
    // ascends.
    int widest = 1;
    for (const int width : COMPILED_LANE_WIDTHS) {
        if (ProcessorRuns(width)) widest = width;
    }
    return widest;
}

std::atomic<int>& ChosenWidth() {
    static std::atomic<int> width = WidestSupported();
    return width;
}

}  // namespace

int LaneWidth() { return ChosenWidth(); }

bool UseLaneWidth(int width) {
    if (std::ranges::count(COMPILED_LANE_WIDTHS, width) == 0 || !ProcessorRuns(width)) return false;
    ChosenWidth() = width;
    return true;
}

}  // namespace kornavale
