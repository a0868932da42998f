/*
 * Prepares frames for rendering and runs the CPU or GPU renderer on them, for the host adapters to
 * share. An adapter first tests its frames with the IsUsable functions, then completes the
 * settings, fills the neighbour slots and calls one of the two render functions, which offer a
 * finished whole frame to the still export.
 */
#include "hosts/common/frame_setup.h"

#include <cstdint>
#include <cstdlib>

#include "analysis/frame_analyses.h"
#include "chain/plan_overlays.h"
#include "files/still_export.h"
#include "render/cpu/render_cpu.h"
#include "render/gpu/render_gpu.h"
#include "render/pass_plan.h"
#include "settings/build_settings.h"

namespace kornavale {

int TemporalRadiusWanted(const std::function<double(Param)>& valueOf) {
    HostParamArray params;
    for (const Param param : {Param::ChromaDenoise, Param::TemporalStrength, Param::TemporalFrames}) {
        params.Set(param, valueOf(param));
    }
    const bool active = params.Checked(Param::ChromaDenoise) && params.Slider(Param::TemporalStrength) > 0;
    // The first item of the list, index 0, means one frame on either side; index 1 means two.
    return active ? params.Index(Param::TemporalFrames) + 1 : 0;
}

bool RowsHoldTheirPixels(const HostFrame& frame) {
    // Rows may run upwards in memory with a negative step, so only its size counts. The product is
    // formed in ptrdiff_t to keep a wide frame from overflowing an int.
    return std::abs(frame.rowBytes) >= std::ptrdiff_t{frame.size.width} * PixelBytes(frame.format);
}

bool ChannelsAreAligned(const HostFrame& frame) {
    // A float pixel of 16 bytes has channels of 4, so a row step of 30722 bytes fails.
    const int channelBytes = PixelBytes(frame.format) / HOST_CHANNELS;
    return frame.rowBytes % channelBytes == 0 && reinterpret_cast<std::uintptr_t>(frame.pixels) % channelBytes == 0;
}

bool IsUsableOnCpu(const HostFrame& frame) {
    return frame && !frame.size.IsEmpty() && RowsHoldTheirPixels(frame) && ChannelsAreAligned(frame);
}

bool IsUsableOnDevice(const HostFrame& frame) { return IsUsableOnCpu(frame) && HasWholePixelPitch(frame); }

void CompleteSettingsForFrame(RenderSettings& settings, const HostFrame& source) {
    settings.source = source;
    settings.neighbours = {};
    FinalizeSettingsForFrame(settings, source.size);
}

Status AnalyseAndRenderOnCpu(RenderSettings& settings, const HostFrame& output, Rect rect,
                             const PointChainRenderer& renderPointChain) {
    AnalyzeFrameCpu(settings);
    // Without a callback, or with a spatial stage to run, the general renderer does the work.
    const bool byPoints = renderPointChain && !NeedsSpatialStages(settings);
    if (byPoints) PlanOverlays(settings);
    const Status status = byPoints ? renderPointChain() : RenderFrameCpu(settings, output, rect);
    if (status == Status::Ok && rect == WholeFrame(settings.source.size)) StillExportHook(settings, output);
    return status;
}

Status RenderOnGpu(RenderSettings& settings, const HostFrame& output) {
    const Status status = GpuRenderDriver(settings, output);
    // The output lies in device memory, so the export is given a way to read it back.
    if (status == Status::Ok) StillExportHook(settings, output, ReadBackFrame);
    return status;
}

}  // namespace kornavale
