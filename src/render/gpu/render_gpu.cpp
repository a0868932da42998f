/*
 * Renders a frame that lies in device memory, from the analysis through the planned passes to the
 * output kernel. GpuRenderDriver chooses between a plain copy, the pre-film view and the full
 * picture, and one Launcher carries any failed launch through to the final status. Steps that can
 * run out of memory come before the kernel that writes the output, so that OutOfMemory can promise
 * an untouched output. RenderWindowOnGpu renders into a buffer of its own first and then copies
 * the visible part.
 */
#include "render/gpu/render_gpu.h"

#include <new>

#include "chain/output_stage.h"
#include "render/gpu/analyse_gpu.h"
#include "render/gpu/device_frames.h"
#include "render/gpu/device_passes.h"
#include "render/gpu/device_tables.h"

namespace kornavale {
namespace {

Status StatusOf(bool succeeded) { return succeeded ? Status::Ok : Status::InternalFailure; }

bool CopyOnDevice(const HostFrame& to, const HostFrame& from) { return CopyFrame(to, from, cudaMemcpyDeviceToDevice); }

Status PassThrough(const HostFrame& source, const HostFrame& output) {
    // Source and output at the same address need no work. Otherwise a fresh Launcher serves only
    // to wait for the copy.
    return StatusOf(source.pixels == output.pixels || (CopyOnDevice(output, source) && Launcher().Finish()));
}

// A woven fetch reads other pixels than its own, which other threads may have replaced by then.
bool NeedsSourceCopy(const RenderSettings& settings, const HostFrame& output) {
    const float strength = FrameMasterStrength(settings);
    return FinishNeedsSource(settings, strength) && FinishSourceWeave(settings, strength).active &&
           FramesOverlap(settings.source, output);
}

Status RenderPicture(RenderSettings& settings, DeviceTables& tables, const HostFrame& output, Launcher& launcher) {
    // The copy comes before the planes, some of which only help.
    HostFrame source = settings.source;
    // Declared out here because the last kernel still reads the copy; it must live until Finish
    // has returned.
    DeviceBuffer sourceCopy;
    if (NeedsSourceCopy(settings, output)) {
        sourceCopy = DeviceBuffer(PackedBytes(source));
        if (!sourceCopy) return Status::OutOfMemory;
        source = PackedLike(source, sourceCopy.Data());
        // The output is still untouched here, which is what OutOfMemory tells the caller.
        if (!CopyOnDevice(source, settings.source)) return Status::OutOfMemory;
    }
    RenderPlanes planes(settings);
    if (!planes) return Status::OutOfMemory;

    const KornavaleGPUParams& params = tables.Params();
    DevicePasses passes(settings, params, planes, launcher);
    // The route comes from the planes that were really allocated: without the pre-negative picture
    // the plan falls back to the film path.
    const std::vector<Pass> plan = PlanPasses(settings, planes.Route());
    // A pass occurs at most once in a plan, so comparing with the last one by value is enough. The
    // look segment follows a denoise, so the temporal report is in the settings before the
    // overlays are planned.
    for (const Pass pass : plan) {
        // By the last pass the denoise has had its say, and that pass may be a map, which paints its own key.
        if (pass == plan.back() && !tables.AddOverlays(settings)) return Status::OutOfMemory;
        passes.Run(pass);
    }
    // The passes swap the two pictures, so the result is read from whichever is current now.
    launcher.Launch(KornavaleSeg2cKernel, LaunchGridFor(params.frame), params, planes.current.Image(), source, output);
    return StatusOf(launcher.Finish());
}

Status RenderPreFilmView(RenderSettings& settings, DeviceTables& tables, const HostFrame& output, Launcher& launcher) {
    if (!tables.AddOverlays(settings)) return Status::OutOfMemory;
    launcher.Launch(KornavaleDiagKernel, LaunchGridFor(settings.frame), tables.Params(), settings.source, output);
    return StatusOf(launcher.Finish());
}

}  // namespace

Status GpuRenderDriver(RenderSettings& settings, const HostFrame& output) try {
    if (settings.frame.IsEmpty()) return Status::Ok;
    if (settings.bypass) return PassThrough(settings.source, output);

    Launcher launcher;
    // The tables copy the settings, so anything the analysis changes in them reaches the kernels
    // only if it runs first.
    AnalyzeFrameGpu(settings, launcher);
    DeviceTables tables(settings);
    if (!tables.AddCreativeLut(settings)) return Status::OutOfMemory;
    return settings.show.preFilmDiag ? RenderPreFilmView(settings, tables, output, launcher)
                                     : RenderPicture(settings, tables, output, launcher);
} catch (const std::bad_alloc&) {
    // Host containers such as the pass plan can throw while the work is being prepared.
    return Status::OutOfMemory;
}

Status RenderWindowOnGpu(RenderSettings& settings, const HostFrame& output, Rect place) {
    const DeviceBuffer memory(PackedBytes(settings.source));
    if (!memory) return Status::OutOfMemory;
    const HostFrame frame = PackedLike(settings.source, memory.Data());
    if (const Status status = GpuRenderDriver(settings, frame); status != Status::Ok) return status;

    // The part of the requested window that the frame really covers; it may be empty.
    const Rect shown = Intersection(place, WholeFrame(frame.size));
    // Clearing comes before the copy, which then overwrites the covered part. A window wholly
    // inside the frame needs no clearing.
    if (shown != place && !ClearDeviceFrame(output)) return Status::InternalFailure;
    // Moves from frame to output coordinates: if the place begins at x = -20, the frame's column 0
    // lands in the output's column 20.
    if (!shown.IsEmpty() &&
        !CopyOnDevice(PartOf(output, Moved(shown, -place.left, -place.top)), PartOf(frame, shown))) {
        return Status::InternalFailure;
    }
    // The wait comes before the return, which releases the buffer that the copy reads from.
    return StatusOf(Launcher().Finish());
}

}  // namespace kornavale
