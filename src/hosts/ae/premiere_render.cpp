#include "hosts/ae/premiere_render.h"

#include "hosts/ae/frames.h"
#include "hosts/ae/param_list.h"
#include "hosts/common/frame_setup.h"

namespace kornavale::ae {

Status RenderPremiere(const InData& in, ParamDef* const* params, const LayerDef* output) {
    if (in.application != Application::Premiere) return Status::Ok;
    if (!params[INPUT_LAYER] || !output) return Status::UnusableFrame;
    const HostFrame source = FrameOf(params[INPUT_LAYER]->layer, HostPixelFormat::BgraFloat);
    const HostFrame target = FrameOf(*output, HostPixelFormat::BgraFloat);
    // Premiere may hand out a layer in 8 bits, whose rows are too short to be read as float.
    if (!IsUsableOnCpu(source) || !IsUsableOnCpu(target) || source.size != target.size) return Status::UnusableFrame;

    RenderSettings settings;
    settings.temporalReason = TemporalStatus::SoftwarePath;
    BuildSettingsAsAsked(in, ParamList(params).ReadAll(), settings);
    CompleteSettingsForFrame(settings, source);
    return AnalyseAndRenderOnCpu(settings, target, WholeFrame(target.size));
}

}  // namespace kornavale::ae
