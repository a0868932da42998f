#pragma once

#include <array>
#include <memory>
#include <optional>

#include "chain/host_frame.h"
#include "chain/pixel_settings.h"
#include "diagnostics/overlay_plan.h"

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
    OverlayPlan overlayPlan;
};

}  // namespace kornavale
