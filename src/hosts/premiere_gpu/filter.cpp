/*
 * Turns Premiere's render requests into settings for the shared GPU renderer. The host first asks
 * which neighbour frames are wanted, then hands them to Render after the current frame, so both
 * calls must number the neighbour slots alike. Render looks up the target's pixels, builds the
 * settings from the parameters at the clip time, attaches the neighbours and renders in place.
 * Nothing is kept between calls: the methods are const and work on their own RenderSettings.
 */
#include "hosts/premiere_gpu/filter.h"

#include "hosts/common/frame_setup.h"
#include "hosts/common/host_numbers.h"
#include "render/gpu/render_gpu.h"
#include "settings/build_settings.h"

namespace kornavale::premiere {
namespace {

// Whether Premiere gives half resolution as 2 or as 0.5 is not known; either way it is the same shrink.
float AsShrink(float factor) { return factor > 0 && factor < 1 ? 1 / factor : factor; }

// Half resolution gives 2 * 2 = 4 and so 1 / sqrt(4) = 0.5, whichever way the host states it. A
// frame that is not shrunk gets exactly 1, which IsFullResolution relies on.
float ResolutionScaleFromDownsample(const RenderParams& request) {
    const float shrink = AsShrink(request.downsampleX) * AsShrink(request.downsampleY);
    return shrink > 1 ? 1 / std::sqrt(shrink) : 1;
}

bool IsFullResolution(const RenderParams& request) { return ResolutionScaleFromDownsample(request) == 1; }

// A view that compares colour set-ups is the only reader of the host's colour kind.
bool ShowsColourSetup(const RenderSettings& settings) {
    const auto& show = settings.show;
    return show.preFilmDiag || show.diagCode != DiagCode::None || show.exposureViewOn || show.skinViewOn;
}

}  // namespace

bool KornavaleGPUFilter::CanRender() const { return host_.CanRenderWithCuda() && IsCudaRenderSupported(); }

Result KornavaleGPUFilter::GetFrameDependencies(const RenderParams& request, std::int32_t* query,
                                                FrameDependency& dependency) const {
    if (!IsFullResolution(request) || request.ticksPerFrame <= 0) return Result::NotImplemented;
    // A radius of 2 makes 4 slots, queried as 0, 1, 2 and 3. A radius of 0 makes none, so the
    // first query is already turned down.
    const int slots =
        2 * TemporalRadiusWanted([&](Param param) { return host_.ReadParam(RowOf(param), request.clipTime); });
    const int slot = query ? *query : 0;
    if (slot < 0 || slot >= slots) return Result::NotImplemented;
    dependency = {INPUT_FRAME_DEPENDENCY, OWN_TRACK,
                  request.sequenceTime + NeighbourOffset(slot) * request.ticksPerFrame};
    // At the last slot the query stays as it is, which ends the host's questions.
    if (query && slot + 1 < slots) *query = slot + 1;
    return Result::Ok;
}

void KornavaleGPUFilter::BuildSettings(const RenderParams& request, FrameSize size, RenderSettings& settings) const {
    HostParamArray params;
    for (const ParamRow& row : ParamTable) {
        // A point would read as 0 here, since NumberIn knows only single numbers. It is fetched
        // separately below.
        if (row.HasValue() && row.kind != ParamKind::Point) params.Set(row, host_.ReadParam(row, request.clipTime));
    }
    if (const std::optional<PointValue> point = host_.ReadSamplePoint(request.clipTime)) {
        params.samplePoint = {WithinReach(static_cast<float>(point->x * size.width)),
                              WithinReach(static_cast<float>(point->y * size.height))};
    }
    if (!IsFullResolution(request)) settings.temporalReason = TemporalStatus::BelowFullResolution;
    // Must follow the loop, which would overwrite it, and come before BuildRenderSettings, which
    // reads the parameters.
    if (!IsFullResolution(request) || request.quality < RenderQuality::High) params.Set(Param::HighQuality, 0);
    if (request.ticksPerFrame > 0) settings.frameNumber = static_cast<int>(request.clipTime / request.ticksPerFrame);
    settings.frameRate = host_.FrameRate(request.ticksPerFrame);

    BuildRenderSettings(params, settings);
    settings.renderScale = ResolutionScaleFromDownsample(request);
    // Must follow BuildRenderSettings, because settings.show holds only its defaults until then.
    if (ShowsColourSetup(settings)) settings.hostColourKind = host_.SequenceColourKind();
}

Result KornavaleGPUFilter::Render(const RenderParams& request, std::span<const FrameHandle> frames,
                                  FrameHandle target) const {
    const HostFrame frame = host_.DeviceFrame(target);
    if (!frame) return Result::Failed;
    RenderSettings settings;
    BuildSettings(request, frame.size, settings);
    CompleteSettingsForFrame(settings, frame);
    // frames[0] is the current frame, so slot 0 is frames[1]. With three frames, at most slots 0
    // and 1 are filled; with an empty span, none.
    for (int slot = 0; slot < NeighbourSlotsWanted(settings) && slot + 1 < std::ssize(frames); ++slot) {
        const HostFrame neighbour = host_.DeviceFrame(frames[slot + 1]);
        if (neighbour.size == frame.size && neighbour.format == frame.format) settings.neighbours[slot] = neighbour;
    }
    return RenderOnGpu(settings, frame) == Status::Ok ? Result::Ok : Result::Failed;
}

}  // namespace kornavale::premiere
