/*
 * Hands the per-pixel part of a render to the host: it picks a callback and an iterate suite from
 * the same source format, then lets the host call back for each pixel with the settings as
 * context.
 */
#include "hosts/ae/iterate.h"

#include "base/float_mode.h"
#include "chain/point_chain.h"
#include "hosts/ae/render_api.h"
#include "hosts/ae/suite_scope.h"

namespace kornavale::ae {
namespace {

template <class Layout>
Status AeIteratePixel(void* context, std::int32_t x, std::int32_t y, const void* in, void* out) {
    using Channel = typename Layout::Channel;
    if (!context) return Status::Ok;
    // The host calls on threads of its own, so the float mode is set within each call rather than
    // once around the iteration.
    const FloatModeScope floatMode;
    const auto* source = static_cast<const Channel*>(in);
    const Rgb<float> colour = PointChainPixel(*static_cast<RenderSettings*>(context), ReadPixel<Layout>(source), x, y);
    WritePixel<Layout>(static_cast<Channel*>(out), MadeFinite(colour), source);
    return Status::Ok;
}

// Formats other than the two integer ones fall to the float suite.
SuiteId<IterateSuite> IterateSuiteFor(HostPixelFormat format) {
    if (format == HostPixelFormat::Argb8) return ITERATE_8_SUITE;
    return format == HostPixelFormat::Argb16 ? ITERATE_16_SUITE : ITERATE_FLOAT_SUITE;
}

}  // namespace

Status IteratePointChain(const InData& in, OutData& out, RenderSettings& settings, LayerDef& input, LayerDef& output) {
    const HostPixelFormat format = settings.source.format;
    const PixelCallback callback =
        WithCpuLayout(format, []<class Layout>(Layout) -> PixelCallback { return AeIteratePixel<Layout>; });
    const AefxSuiteScope suite(in, out, IterateSuiteFor(format));
    return suite->iterate(&in, 0, output.height, &input, nullptr, &settings, callback, &output);
}

}  // namespace kornavale::ae
