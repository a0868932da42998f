#include "render/gpu/render_gpu.h"

#include <new>

#include "chain/output_stage.h"
#include "render/gpu/device_frames.h"
#include "render/gpu/device_lut_cache.h"
#include "render/gpu/device_passes.h"

namespace kornavale {
namespace {

Status StatusOf(bool succeeded) { return succeeded ? Status::Ok : Status::InternalFailure; }

bool CopyOnDevice(const HostFrame& to, const HostFrame& from) { return CopyFrame(to, from, cudaMemcpyDeviceToDevice); }

Status PassThrough(const HostFrame& source, const HostFrame& output) {
    return StatusOf(source.pixels == output.pixels || (CopyOnDevice(output, source) && Launcher().Finish()));
}

// A woven fetch reads other pixels than its own, which other threads may have replaced by then.
bool NeedsSourceCopy(const RenderSettings& settings, const HostFrame& output) {
    return settings.weave.active && FinishNeedsSource(settings, FrameMasterStrength(settings)) &&
           FramesOverlap(settings.source, output);
}

Status RenderPicture(RenderSettings& settings, KornavaleGPUParams& params, const HostFrame& output,
                     Launcher& launcher) {
    // What the render needs is allocated before what only helps it.
    HostFrame source = settings.source;
    DeviceBuffer sourceCopy;
    if (NeedsSourceCopy(settings, output)) {
        sourceCopy = DeviceBuffer(PackedBytes(source));
        if (!sourceCopy) return Status::OutOfMemory;
        source = PackedLike(source, sourceCopy.Data());
        if (!CopyOnDevice(source, settings.source)) return Status::OutOfMemory;
    }
    RenderPlanes planes(settings);
    if (!planes) return Status::OutOfMemory;

    DevicePasses(settings, params, planes, launcher).RunPlan();
    settings.temporal = params.temporal;
    launcher.Launch(KornavaleSeg2cKernel, LaunchGridFor(params.frame), params, planes.current.Image(), source, output);
    return StatusOf(launcher.Finish());
}

Status RenderPreFilmView(const KornavaleGPUParams& params, const HostFrame& source, const HostFrame& output,
                         Launcher& launcher) {
    launcher.Launch(KornavaleDiagKernel, LaunchGridFor(params.frame), params, source, output);
    return StatusOf(launcher.Finish());
}

}  // namespace

Status GpuRenderDriver(RenderSettings& settings, const HostFrame& output) try {
    if (settings.frame.IsEmpty()) return Status::Ok;
    if (settings.bypass) return PassThrough(settings.source, output);

    Launcher launcher;
    KornavaleGPUParams params = {settings};
    const DeviceLut lut =
        settings.creativeLut ? DeviceLutCacheInstance().AcquireDeviceLut(*settings.creativeLut) : nullptr;
    // Better no frame than one that lacks the user's LUT.
    if (settings.creativeLut && !lut) return Status::OutOfMemory;
    params.lutTable = lut ? lut->Data<float>() : nullptr;

    return settings.show.preFilmDiag ? RenderPreFilmView(params, settings.source, output, launcher)
                                     : RenderPicture(settings, params, output, launcher);
} catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
}

Status RenderWindowOnGpu(RenderSettings& settings, const HostFrame& output, Rect place) {
    const DeviceBuffer memory(PackedBytes(settings.source));
    if (!memory) return Status::OutOfMemory;
    const HostFrame frame = PackedLike(settings.source, memory.Data());
    if (const Status status = GpuRenderDriver(settings, frame); status != Status::Ok) return status;

    const Rect shown = Intersection(place, WholeFrame(frame.size));
    if (shown != place && !ClearDeviceFrame(output)) return Status::InternalFailure;
    if (!shown.IsEmpty() &&
        !CopyOnDevice(PartOf(output, Moved(shown, -place.left, -place.top)), PartOf(frame, shown))) {
        return Status::InternalFailure;
    }
    return StatusOf(Launcher().Finish());
}

}  // namespace kornavale
