// The front door for After Effects and Premiere Pro. What it declares must agree with pipl.rc.in, which the hosts read
// before they load the file.
#include <atomic>
#include <string>

#include "base/product.h"
#include "hosts/ae/failure.h"
#include "hosts/ae/param_list.h"
#include "hosts/ae/params_setup.h"
#include "hosts/ae/premiere_render.h"
#include "hosts/ae/smart_render.h"
#include "hosts/ae/suite_scope.h"
#include "hosts/ae/user_changed_param.h"
#include "hosts/common/lifetime.h"
#include "render/gpu/render_gpu.h"
#include "settings/frame_varying.h"

namespace kornavale::ae {
namespace {

// Saved projects find the effect by this name, so it never changes.
constexpr char MATCH_NAME[] = "KRNV Kornavale";
constexpr std::int32_t EFFECT_KIND = 0x65464B54;
constexpr std::int32_t API_MAJOR = 13;
constexpr std::int32_t API_MINOR = 29;
constexpr std::int32_t RESERVED_INFO = 8;

// The hosts' version word has only four bits for the minor number, and ends in a build number.
constexpr std::uint32_t VERSION_WORD = VERSION_MAJOR << 19 | VERSION_MINOR % 16 << 15 | VERSION_PATCH << 11 | 1;

constexpr char ABOUT_TEXT[] =
    "\rKornavale — full 17-module film-emulation chain.\r"
    "What Kornavale guarantees, and gates: at Master Strength 0 the render is your original image with only the "
    "camera decode and the Output transform applied — bit for bit, not approximately, on every working space and "
    "every output mode.";

// What the last set-up of a CUDA device found.
std::atomic<bool> CudaRenderAvailable = false;

Status About(const InData& in, OutData& out) {
    const std::string text = std::string(PRODUCT_NAME) + ", v" + std::to_string(VERSION_MAJOR) + '.' +
                             std::to_string(VERSION_MINOR) + '\r' + ABOUT_TEXT;
    in.utils->print(out.message, "%s", text.substr(0, sizeof out.message - 1).c_str());
    return Status::Ok;
}

// Premiere renders in 8 bits unless it is offered something else, and checks layers out in 8 bits even then.
void AskPremiereForFloat(const InData& in, OutData& out) {
    const AefxSuiteScope formats(in, out, PIXEL_FORMAT_SUITE);
    static_cast<void>(formats->clearSupportedPixelFormats(in.effectRef));
    ThrowIfFailed(formats->addSupportedPixelFormat(in.effectRef, PixelFormat::BgraFloat));
    if (const OptionalSuiteScope utility(in, UTILITY_SUITE); utility) {
        static_cast<void>(utility->wantCheckedOutFramesInRenderFormat(in.effectRef));
    }
}

Status GlobalSetup(const InData& in, OutData& out) {
    out.version = VERSION_WORD;
    out.flags = DEEP_COLOUR_AWARE | WIDE_TIME_INPUT;
    out.flags2 = SUPPORTS_THREADED_RENDERING | FLOAT_COLOUR_AWARE | SUPPORTS_SMART_RENDER | GROUPS_OBEY_START_COLLAPSED;
    // Premiere is not told that frames may move by themselves: it is said to freeze keyframed controls on an
    // adjustment layer then.
    if (in.application == Application::Premiere) {
        AskPremiereForFloat(in, out);
    } else {
        out.flags |= NON_PARAM_VARY;
        out.flags2 |= SUPPORTS_GPU_RENDER | SUPPORTS_DIRECTX_RENDERING | SUPPORTS_QUERY_DYNAMIC_FLAGS;
    }
    StartUp();
    return Status::Ok;
}

// After Effects renders a still layer once and keeps the frame unless told that the look moves from frame to frame.
void QueryDynamicFlags(const InData& in, OutData& out) {
    // The property list is the same for both hosts, so Premiere may ask too; it keeps the flags of global set-up.
    if (in.application == Application::Premiere) return;
    // The host asks often, so only what the answer rests on is read.
    if (LookVariesByFrame(CheckOutParams(in, FrameVaryingControls()))) {
        out.flags |= NON_PARAM_VARY;
    } else {
        out.flags &= ~NON_PARAM_VARY;
    }
}

// After Effects renders on the CPU for a device that we do not claim.
void GpuDeviceSetup(const GpuDeviceSetupExtra& extra, OutData& out) {
    if (extra.input->framework != GpuFramework::Cuda) return;
    CudaRenderAvailable = IsCudaRenderSupported();
    if (CudaRenderAvailable) out.flags2 = SUPPORTS_GPU_RENDER;
}

void GpuDeviceSetdown(const GpuDeviceSetdownExtra& extra) {
    if (extra.input->framework == GpuFramework::Cuda) EvictCurrentContextLuts();
}

Status Dispatch(Command command, const InData* in, OutData* out, ParamDef** params, LayerDef* output, void* extra) {
    switch (command) {
        case Command::About: return About(*in, *out);
        case Command::GlobalSetup: return GlobalSetup(*in, *out);
        case Command::GlobalSetdown: ShutDown(); break;
        case Command::ParamsSetup: return ParamsSetup(*in, *out);
        case Command::Render: return RenderPremiere(*in, params, output);
        case Command::UserChangedParam:
            UserChangedParam(*in, ParamList(params), static_cast<UserChangedParamExtra*>(extra)->paramIndex);
            break;
        case Command::QueryDynamicFlags: QueryDynamicFlags(*in, *out); break;
        case Command::SmartPreRender:
            return SmartPreRender(*in, *static_cast<PreRenderExtra*>(extra), CudaRenderAvailable);
        case Command::SmartRender:
            return SmartRender(*in, *out, *static_cast<SmartRenderExtra*>(extra), Processor::Cpu);
        case Command::SmartRenderGpu:
            return SmartRender(*in, *out, *static_cast<SmartRenderExtra*>(extra), Processor::Gpu);
        case Command::GpuDeviceSetup: GpuDeviceSetup(*static_cast<GpuDeviceSetupExtra*>(extra), *out); break;
        case Command::GpuDeviceSetdown: GpuDeviceSetdown(*static_cast<GpuDeviceSetdownExtra*>(extra)); break;
    }
    return Status::Ok;
}

}  // namespace

Status PluginDataEntryFunction2(void* token, RegisterEffect registerEffect, const BasicSuite*, const char*,
                                const char*) {
    return registerEffect(token, PRODUCT_NAME, MATCH_NAME, PRODUCT_NAME, "EffectMain", EFFECT_KIND, API_MAJOR,
                          API_MINOR, RESERVED_INFO, KORNAVALE_HELP_ADDRESS);
}

Status EffectMain(Command command, InData* in, OutData* out, ParamDef** params, LayerDef* output, void* extra) {
    return StatusOf([&] { return Dispatch(command, in, out, params, output, extra); });
}

}  // namespace kornavale::ae
