/*
 * Turns the host's parameters into render settings in two steps. BuildRenderSettings checks the
 * parameter layout and reads the values and switches; FinalizeSettingsForFrame then takes the
 * frame size and works out the plan of each active stage. The frame number, frame rate and render
 * scale are taken from the settings themselves, so a caller sets them before the step that uses
 * them. Within each step later reads depend on earlier ones, so the order matters.
 */
#include "settings/build_settings.h"

#include <atomic>

#include "analysis/balance_wheel.h"
#include "files/lut_cache.h"
#include "files/lut_id.h"
#include "stages/film_format.h"

namespace kornavale {
namespace {

// Unchecked means that no evidence has been seen either way, and it does not block rendering.
enum class LayoutVerdict { Unchecked, Confirmed, Mismatch };

// Shared by all threads and instances in the process. Once it leaves Unchecked it never changes
// again.
std::atomic<LayoutVerdict> ParamLayoutVerdict = LayoutVerdict::Unchecked;

// A value where a group should begin or end means that the host's positions have slipped against ours.
LayoutVerdict JudgeLayout(const HostParamArray& params) {
    LayoutVerdict verdict = LayoutVerdict::Unchecked;
    for (int row = 0; row < PARAM_ROW_COUNT; ++row) {
        // Only rows without a value, such as group borders, can give evidence, so the others are
        // skipped.
        if (ParamTable[row].HasValue()) continue;
        // Row n of the table is the host's slot n + 1, so row 0 is checked against slot 1. One
        // mismatch settles the matter, even after rows that agreed.
        if (params.layout[row + 1] == HostSlot::Value) return LayoutVerdict::Mismatch;
        if (params.layout[row + 1] == HostSlot::Other) verdict = LayoutVerdict::Confirmed;
    }
    return verdict;
}

bool LayoutCanBeTrusted(const HostParamArray& params) {
    LayoutVerdict unchecked = LayoutVerdict::Unchecked;
    // Stores the judgement only while none is held. An Unchecked result leaves the question open
    // for the next call, whereas a Confirmed or Mismatch stays: after one mismatch, every later
    // call returns false too. The exchange also lets threads race here, with the first firm
    // verdict winning.
    ParamLayoutVerdict.compare_exchange_strong(unchecked, JudgeLayout(params));
    return ParamLayoutVerdict != LayoutVerdict::Mismatch;
}

void ReadColour(const HostParamArray& params, PixelSettings& settings) {
    // Read first, because the camera, balance, grade, film and output below all depend on the
    // working space.
    const WorkingSpacePlan& ws = PlanWorkingSpace(params.Choice<WorkingSpace>(Param::WorkingSpace));
    settings.ws = ws;
    settings.masterStrength = params.Percent(Param::MasterStrength);
    settings.camera = PlanCamera(params.Choice<Camera>(Param::CameraInput), ws);
    settings.balanceOn = params.Checked(Param::Balance);
    settings.balance = ReadBalance(params, ws.id);
    // Takes the exposure from the balance just read, or 0 when balance is switched off, so that an
    // unused exposure has no effect on the veil.
    settings.veil = ReadVeil(params, settings.balanceOn ? settings.balance.exposure : 0);
    settings.colorGradeOn = params.Checked(Param::ColorGrade);
    settings.grade = ReadColorGrade(params, ws);
    settings.colorPreset = ReadColorPreset(params);
    settings.filmLookOn = params.Checked(Param::FilmLook);
    settings.stock = ReadStock(params);
    // Needs the stock from the line before.
    settings.film = SetupFilmRecord(params, settings.stock, ws);
    settings.fade = SetupFade(params);
    settings.output = ReadOutput(params, settings.camera, ws);
}

// A LUT that cannot be found is left out, and the render goes on.
void ReadCreativeLut(const HostParamArray& params, RenderSettings& settings) {
    const float mix = params.Percent(Param::LutMix);
    // With a mix of zero the LUT would not show, so it is not even looked up. The GPU driver takes
    // an unset LUT as success.
    if (!params.Checked(Param::LutOn) || mix <= 0) return;
    // The identifier is spread over two parameters, and both are needed to find the table.
    const LutContentId id = JoinLutId({params.Get(Param::LutIdA), params.Get(Param::LutIdB)});
    settings.creativeLut = LutCacheInstance().LookupLutById(id);
    if (!settings.creativeLut) return;
    settings.lut = settings.creativeLut->header;
    settings.lut.mix = mix;
    // Points into the table held by creativeLut, so it is valid only as long as that table is. For
    // the GPU, DeviceTables replaces it with a device copy.
    settings.lutTable = settings.creativeLut->table.data();
}

// Reads what the stages need before the frame size is known. Values are read even for stages that
// are off; the switches decide later what gets planned. It runs after ReadColour, whose film look
// switch it uses.
void ReadStages(const HostParamArray& params, RenderSettings& settings) {
    StageParams& stages = settings.stages;
    settings.gateWeaveOn = params.Checked(Param::GateWeave);
    stages.weave = ReadGateWeave(params);

    stages.denoise = ReadDenoise(params);
    // A checked box is not enough: strengths that do nothing switch the denoise off, which also
    // spares the separate look segment.
    settings.denoiseOn = params.Checked(Param::ChromaDenoise) && stages.denoise.Acts();
    settings.temporalOn = settings.denoiseOn && stages.denoise.temporalStrength > 0;
    // The choice counts from zero: index 0 means 1, for which the GPU's temporal pass looks at two
    // neighbour slots.
    settings.temporalFrames = params.Index(Param::TemporalFrames) + 1;
    // A first report without any neighbour counts. When the GPU blends neighbours, it replaces
    // this with one that has them.
    settings.temporal = ReportTemporal(settings.denoiseOn, settings.temporalOn, settings.temporalReason, {});

    settings.mtfOn = params.Checked(Param::FilmSharpness);
    // Depends on the sharpness switch as well as the film look, so turning sharpness off turns off
    // both blurs.
    settings.printSoftnessOn = settings.mtfOn && settings.filmLookOn && WantsContactPrint(params);
    stages.sharpness = ReadSharpness(params);

    settings.adjacencyOn = params.Checked(Param::Adjacency);
    stages.adjacency = ReadAdjacency(params);

    stages.dyeClouds = ReadDyeClouds(params, settings.frameNumber);
    // A silver stock overrules the checkbox. FindShowObstacles tells the two cases apart for the
    // user's message.
    settings.dyeCloudOn = params.Checked(Param::DyeCloud) && !stages.dyeClouds.silverStock;

    settings.grainOn = params.Checked(Param::Grain);
    settings.grainPosition = params.Choice<GrainPosition>(Param::GrainPosition);
    stages.grain = ReadGrain(params, settings.frameNumber);

    settings.vignetteOn = params.Checked(Param::Vignette);
    stages.vignette = ReadVignette(params);

    settings.halationOn = params.Checked(Param::Halation);
    stages.halation = ReadHalation(params);

    stages.diffusion = ReadDiffusion(params);
    settings.diffusionOn = stages.diffusion.on;

    settings.localContrastOn = params.Checked(Param::LocalContrast);
    stages.localContrast = ReadLocalContrast(params);

    settings.dirtOn = params.Checked(Param::Dirt);
    stages.dirt = ReadDirt(params, settings.frameNumber);
    // True only when the dirt is both switched on and active, so a checked box with nothing to
    // draw does not count.
    settings.dirtOnNegative = settings.dirtOn && IsDirtActive(stages.dirt);

    settings.flicker = SetupFlicker(params, settings.frameNumber, settings.frameRate);
}

// Collects, for each view, the reason why it would have nothing to show, or None. It relies on
// switches that are already resolved, so it comes after ReadColour and ReadStages.
ShowObstacles FindShowObstacles(const HostParamArray& params, const RenderSettings& settings) {
    using enum DiagReason;
    const StageParams& stages = settings.stages;
    const auto unless = [](bool shown, DiagReason reason) { return shown ? None : reason; };
    // Used only when dye clouds are off. If the box is checked all the same, the silver stock must
    // have turned them off; otherwise the user did.
    const DiagReason noClouds = params.Checked(Param::DyeCloud) ? SilverStock : ModuleOff;
    // Where two reasons could apply, the switch comes first: adjacency that is off reports
    // ModuleOff, even if its amount is zero as well.
    return {.halation = unless(settings.halationOn, ModuleOff),
            .adjacency = settings.adjacencyOn ? unless(stages.adjacency.HasAmount(), AmountZero) : ModuleOff,
            .glow = unless(settings.diffusionOn, FilterOff),
            .dyeClouds = settings.dyeCloudOn ? unless(stages.dyeClouds.amount != 0, AmountZero) : noClouds,
            .noise = unless(settings.denoiseOn, ModuleOff),
            .stockCurves = unless(settings.filmLookOn, FilmLookOff),
            .logOutput = !settings.output.IsDisplay(),
            .noDecode = settings.camera.id == Camera::None,
            .balanceOff = !settings.balanceOn};
}

// Works out the plans that depend on the frame size. A stage that is off keeps whatever plan it
// had, so readers must test its switch before its plan, as the pass planner does for dye clouds
// and local contrast. The weave is the exception: its plan is always made and carries its own
// active flag.
void PlanStages(RenderSettings& settings) {
    const StageParams& stages = settings.stages;
    const FrameSize frame = settings.frame;
    settings.weave = PlanGateWeave(stages.weave, settings.frameNumber, frame);
    if (settings.denoiseOn) settings.denoise = PlanDenoise(stages.denoise, settings.renderScale);
    if (settings.mtfOn) settings.sharpness = DesignMtfKernels(stages.sharpness, frame, settings.ws);
    if (settings.printSoftnessOn) settings.printSoftness = DesignPrintKernels(stages.sharpness.gauge, frame);
    if (settings.adjacencyOn) settings.adjacency = PlanAdjacency(stages.adjacency, frame, settings.ws);
    if (settings.dyeCloudOn) settings.dyeClouds = PlanDyeClouds(stages.dyeClouds, frame);
    if (settings.grainOn) settings.grain = PlanGrain(stages.grain, frame, settings.ws);
    if (settings.vignetteOn) settings.vignette = PlanVignette(stages.vignette, frame);
    if (settings.halationOn) settings.halation = PlanHalation(stages.halation, frame);
    if (settings.diffusionOn) settings.diffusion = PlanDiffusion(stages.diffusion, frame, settings.ws);
    if (settings.localContrastOn) settings.localContrast = PlanLocalContrast(stages.localContrast, frame, settings.ws);
    if (settings.dirtOn) settings.dirt = PlanDirt(stages.dirt, frame);
}

}  // namespace

void BuildRenderSettings(const HostParamArray& params, RenderSettings& settings) {
    if (!LayoutCanBeTrusted(params)) {
        // Values read from slipped positions would be meaningless, so none are read. The GPU
        // driver answers a bypass by copying the source to the output.
        settings.bypass = true;
        return;
    }
    ReadColour(params, settings);
    ReadCreativeLut(params, settings);
    settings.pushPullOn = params.Slider(Param::PushPull) != 0;
    ReadStages(params, settings);
    // Needs the switches from both reading steps, since the obstacles decide whether a requested
    // view can be shown.
    settings.show = ResolveShow(params, FindShowObstacles(params, settings));
    // Uses the white balance that ReadColour has stored.
    settings.handle = ReadHandle(params, settings.balance.whiteBalance);
}

// Starts from fresh settings, so stages that depend on the frame number or rate are read with the
// defaults of RenderSettings. The plans are not made until FinalizeSettingsForFrame is called.
RenderSettings SnapshotRenderSettings(const HostParamArray& params) {
    RenderSettings settings;
    BuildRenderSettings(params, settings);
    return settings;
}

// Call it after BuildRenderSettings, whose stage values and switches it plans from. The frame size
// is stored first because PlanStages reads it from the settings.
void FinalizeSettingsForFrame(RenderSettings& settings, FrameSize frame) {
    settings.frame = frame;
    PlanStages(settings);
    // Works on the view resolved earlier, now that the host's colour kind can be held against the
    // camera's and the output's.
    CheckHostColourKind(settings.show, settings.hostColourKind, IsDisplayReferred(settings.camera.id),
                        settings.output.IsDisplay());
    ResolveWheel(settings);
}

}  // namespace kornavale
