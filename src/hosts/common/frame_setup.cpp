#include "hosts/common/frame_setup.h"

#include "render/cpu/render_cpu.h"
#include "settings/build_settings.h"

namespace kornavale {

void CompleteSettingsForFrame(RenderSettings& settings, const HostFrame& source) {
    settings.source = source;
    settings.neighbours = {};
    FinalizeSettingsForFrame(settings, source.size);
}

Status AnalyseAndRenderOnCpu(RenderSettings& settings, const HostFrame& output, Rect rect) {
    return RenderFrameCpu(settings, output, rect);
}

}  // namespace kornavale
