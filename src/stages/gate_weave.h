// Gate weave: film never lies twice in the same place, so the whole picture shifts a little from frame to frame.
#pragma once

#include <array>

#include "base/geometry.h"

namespace kornavale {

class HostParamArray;

enum class WeaveMode { CameraGate, ProjectorGate };

struct GateWeaveParams {
    WeaveMode mode = WeaveMode::CameraGate;
    bool anamorphic = false;
    float amount = 0;  // percent of the frame's long side
    float verticalRatio = 0;
    float cycleFrames = 1;
    float jitter = 0;
};

GateWeaveParams ReadGateWeave(const HostParamArray& params);

// Pixel (x, y) shows what the source has at (x + dx, y + dy).
struct GateWeaveShift {
    bool on = false;
    float dx = 0;
    float dy = 0;
};

GateWeaveShift ComputeGateWeaveOffset(const GateWeaveParams& weave, int frameNumber, FrameSize frame);

inline constexpr int LANCZOS_TAPS = 6;
inline constexpr int LANCZOS_TAPS_BEFORE = 2;

// The source rows or columns that one resampled position is made of.
struct LanczosTaps {
    int first = -LANCZOS_TAPS_BEFORE;
    std::array<float, LANCZOS_TAPS> weights = {0, 0, 1, 0, 0, 0};
};

LanczosTaps LanczosWeights(float position);

// One direction of the shift. All pixels share its fraction, and so its weights.
struct WeaveAxis {
    float shift = 0;
    LanczosTaps tapsAtZero;

    // A position shifted out of the frame stops at the edge. The taps themselves still have to be clamped.
    constexpr LanczosTaps TapsAt(int position, int length) const {
        if (shift < static_cast<float>(-position)) return {};
        if (shift > static_cast<float>(length - 1 - position)) return {length - 1 - LANCZOS_TAPS_BEFORE};
        return {position + tapsAtZero.first, tapsAtZero.weights};
    }
};

// What is added to a pixel's position before grain, dye clouds and dirt are looked up.
struct TextureShift {
    float dx = 0;
    float dy = 0;
};

struct GateWeavePlan {
    bool active = false;
    WeaveAxis across, down;
    TextureShift textureShift;  // a projector moves the film's texture along with the picture on it
};

GateWeavePlan PlanGateWeave(const GateWeaveParams& weave, int frameNumber, FrameSize frame);

}  // namespace kornavale
