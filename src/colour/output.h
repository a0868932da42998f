// The last colour step: from the working space to the encoding that the user delivers in.
#pragma once

#include "colour/tone_map.h"
#include "colour/working_space.h"

namespace kornavale {

class HostParamArray;
struct CameraPlan;

// In the order of the "Output" control.
enum class Output { WorkingLog, Rec709Clip, Rec709ToneMapped, Rec2020, P3D65, Hlg, Pq, AcesCct, Srgb, DciP3 };

enum class OutputEncoding { WorkingLog, Bt709, Srgb, Gamma26, Pq, Hlg, AcesCct };

struct OutputPlan {
    Output id = Output::WorkingLog;
    OutputEncoding encoding = OutputEncoding::WorkingLog;
    Matrix3 fromWorkingGamut = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ToneMap toneMap;

    // Display outputs are tone mapped and clipped; the log outputs keep everything.
    constexpr bool IsDisplay() const { return id != Output::WorkingLog && id != Output::AcesCct; }
};

// The ceiling is the brightest light in the source, in percent of diffuse white.
OutputPlan PlanOutput(Output output, float ceilingPercent, const WorkingSpacePlan& ws);
OutputPlan ReadOutput(const HostParamArray& params, const CameraPlan& camera, const WorkingSpacePlan& ws);

// The luma of an encoded signal, as the gamut clip and the scopes weigh it.
KORNAVALE_TABLE Rgb<float> SIGNAL_LUMA_WEIGHTS = {0.21264818f, 0.7151741f, 0.07218464f};

KORNAVALE_PIXEL_BEGIN

// The output's curve alone, for light in the output's gamut: no tone map and no clamp.
template <class F>
KORNAVALE_PIXEL Rgb<F> EncodeForOutputId(const Rgb<F>& light, OutputEncoding encoding, const WorkingSpacePlan& ws) {
    switch (encoding) {
        case OutputEncoding::WorkingLog: break;
        case OutputEncoding::Bt709: return PerChannel([](F level) { return Bt709Oetf(level); }, light);
        case OutputEncoding::Srgb: return PerChannel([](F level) { return SrgbEncode(level); }, light);
        case OutputEncoding::Gamma26: return PerChannel([](F level) { return Gamma26FromBt709(level); }, light);
        case OutputEncoding::Pq: return PerChannel([](F level) { return PqInverseEotf(level * PQ_WHITE_NITS); }, light);
        case OutputEncoding::Hlg: return PerChannel([](F level) { return HlgOetf(level * HLG_WHITE_LIGHT); }, light);
        case OutputEncoding::AcesCct: return EncodeLog(light, ACESCCT_CURVE);
    }
    return WsLinearToLog(light, ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> DisplayTransform(const Rgb<F>& light, const OutputPlan& output, const WorkingSpacePlan& ws) {
    const Rgb<F> shown = Clamp(ToneMapPixel(light, output.toneMap), 0.0f, output.toneMap.displayPeak);
    return EncodeForOutputId(shown, output.encoding, ws);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> OutputTransform(const Rgb<F>& pixel, const OutputPlan& output, const WorkingSpacePlan& ws) {
    if (output.id == Output::WorkingLog) return pixel;
    const Rgb<F> light = Transform(output.fromWorkingGamut, WsLogToLinear(pixel, ws));
    return output.IsDisplay() ? DisplayTransform(light, output, ws)
                              : EncodeLog(Max(light, DARKEST_LIGHT), ACESCCT_CURVE);
}

// Pulls a signal towards its own luma just far enough to fit into 0..1.
template <class F>
KORNAVALE_PIXEL Rgb<F> GamutClipLuma(const Rgb<F>& signal) {
    const F lowest = SmallestChannel(signal);
    const F highest = LargestChannel(signal);
    const auto outside = lowest < 0.0f || highest > 1.0f;
    if (!Any(outside)) return Clamp01(signal);

    const F luma = Clamp01(Dot(SIGNAL_LUMA_WEIGHTS, signal));
    const F fitsBelowWhite = Select(highest > 1.0f, (1.0f - luma) / (highest - luma), 1.0f);
    const F fitsAboveBlack = Select(lowest < 0.0f, luma / (luma - lowest), 1.0f);
    return Clamp01(Select(outside, Mix(luma, signal, Min(fitsBelowWhite, fitsAboveBlack)), signal));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> ClipForOutput(const Rgb<F>& signal, const OutputPlan& output) {
    return output.IsDisplay() ? GamutClipLuma(signal) : signal;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
