#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "chain/host_frame.h"
#include "chain/pixel_settings.h"
#include "diagnostics/overlay_plan.h"
#include "params/host_param_array.h"

namespace kornavale {

// The settings that scale with the frame, until FinalizeSettingsForFrame knows its size and turns them into plans.
struct StageParams {
    GateWeaveParams weave;
    DenoiseParams denoise;
    SharpnessParams sharpness;
    AdjacencyParams adjacency;
    DyeCloudParams dyeClouds;
    GrainParams grain;
    VignetteParams vignette;
    HalationParams halation;
    DiffusionParams diffusion;
    LocalContrastParams localContrast;
    DirtParams dirt;
};

// The one on-screen point, which is either the skin picker or the balance wheel's handle.
struct HandleState {
    PixelPoint samplePoint;
    float skinAcross = 0, skinDown = 0;  // where the picker rests while the point is the wheel's, in frame fractions
    WhiteBalance sliders;

    // Set by ResolveWheel.
    bool wheelMoved = false;  // the frame's balance comes from the point, not from the sliders
    bool exact = false;       // and it lies within the sliders' reach
};

// Everything about one render. It serves one render at a time, and owns whatever PixelSettings points to.
struct RenderSettings : PixelSettings {
    // Written by the host adapter before BuildRenderSettings.
    int frameNumber = 0;
    float frameRate = 0;
    std::optional<TemporalStatus> temporalReason;  // why the host will supply no neighbours

    // Written by the host adapter before FinalizeSettingsForFrame.
    float renderScale = 1;
    HostColourKind hostColourKind = HostColourKind::Unknown;

    // Written by the host adapter before the render: host memory for the CPU, device memory for the GPU.
    HostFrame source;
    std::array<HostFrame, MOST_NEIGHBOURS> neighbours;

    std::shared_ptr<const LoadedLut> creativeLut;  // what lutTable points into
    bool pushPullOn = false;
    bool gateWeaveOn = false;
    StageParams stages;
    HandleState handle;
    OverlayPlan overlayPlan;

    // What the readings point into.
    std::shared_ptr<const std::uint8_t> scopeImage, curvesImage;
    std::vector<std::uint32_t> skinMask;
};

}  // namespace kornavale
