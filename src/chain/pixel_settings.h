#pragma once

#include <type_traits>

#include "base/geometry.h"
#include "colour/balance.h"
#include "colour/camera.h"
#include "colour/color_preset.h"
#include "colour/cube_lut.h"
#include "colour/fade.h"
#include "colour/film.h"
#include "colour/grade.h"
#include "colour/output.h"
#include "colour/stock.h"
#include "diagnostics/readings.h"
#include "diagnostics/show.h"
#include "stages/adjacency.h"
#include "stages/denoise.h"
#include "stages/diffusion.h"
#include "stages/dirt.h"
#include "stages/dye_clouds.h"
#include "stages/flicker.h"
#include "stages/gate_weave.h"
#include "stages/grain.h"
#include "stages/halation.h"
#include "stages/local_contrast.h"
#include "stages/sharpness.h"
#include "stages/temporal_status.h"
#include "stages/vignette.h"

namespace kornavale {

struct OverlayPlan;

// Everything that pixel code reads of a render's settings. It is plain data, so that kernels can take it by value and
// solvers can try changes on a copy. As it stands here, it leaves every pixel alone.
struct PixelSettings {
    FrameSize frame;
    // The host's parameters are not the ones we defined, so none of their values can be trusted.
    bool bypass = false;
    float masterStrength = 0;

    // Colour, in the order of the chain.
    WorkingSpacePlan ws = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);
    CameraPlan camera;
    bool balanceOn = false;
    BalanceParams balance;
    VeilParams veil;
    bool colorGradeOn = false;
    ColorGradeParams grade;
    ColorPresetParams colorPreset;
    bool filmLookOn = false;
    StockParams stock = {};
    FilmParams film;
    FadeParams fade;
    OutputPlan output;
    CubeLut lut;
    const float* lutTable = nullptr;  // null without a creative LUT; device memory in a kernel

    // Texture and optics, in the order of the passes.
    GateWeavePlan weave;

    bool denoiseOn = false;
    bool temporalOn = false;
    int temporalFrames = 1;  // on either side
    DenoisePlan denoise;
    TemporalReport temporal;

    bool vignetteOn = false;
    VignettePlan vignette;

    bool mtfOn = false;
    SharpnessPlan sharpness;
    bool printSoftnessOn = false;
    PrintSoftnessPlan printSoftness;

    bool halationOn = false;
    HalationPlan halation;

    bool adjacencyOn = false;
    AdjacencyPlan adjacency;

    bool diffusionOn = false;
    DiffusionPlan diffusion;

    bool dyeCloudOn = false;
    DyeCloudPlan dyeClouds;

    bool grainOn = false;
    GrainPosition grainPosition = GrainPosition::Printed;
    GrainPlan grain;

    bool localContrastOn = false;
    LocalContrastPlan localContrast;

    bool dirtOn = false;
    bool dirtOnNegative = false;  // the light specks go into the densities, where there are any
    DirtPlan dirt;

    FlickerPlan flicker;

    // What is drawn over the picture.
    ShowParams show;
    FrameReadings readings;
    const OverlayPlan* overlays = nullptr;  // see PlanOverlays; too large for kernels to take by value

    constexpr bool GrainIsAt(GrainPosition position) const { return grainOn && grainPosition == position; }
    constexpr bool HasTextureOnNegative() const { return GrainIsAt(GrainPosition::Negative) || dirtOnNegative; }
    // The specks that are left for after the print.
    constexpr Specks SpecksOnPrint(bool afterDensityPath) const {
        return afterDensityPath && dirtOnNegative ? Specks::Dark : Specks::Both;
    }
};

static_assert(std::is_trivially_copyable_v<PixelSettings>);

}  // namespace kornavale
