/*
 * Turns the user's output choice into a plan that the pixel code can run without looking at the
 * controls again. ReadOutput settles the output and the source's ceiling, and PlanOutput pairs
 * each output with its encoding, its matrix and its tone map.
 */
#include "colour/output.h"

#include "colour/camera.h"
#include "colour/gamuts.h"
#include "params/host_param_array.h"

namespace kornavale {
namespace {

constexpr float PQ_PEAK_NITS = 1000;

// A value outside the list means no transform.
Output ChosenOutput(const HostParamArray& params) {
    const bool listed = params.Get(Param::Output) <= ChoiceCount(RowOf(Param::Output));
    return listed ? params.Choice<Output>(Param::Output) : Output::WorkingLog;
}

}  // namespace

OutputPlan PlanOutput(Output output, float ceilingPercent, const WorkingSpacePlan& ws) {
    // Chaining the two matrices here leaves one matrix per pixel. An output that passes no tone
    // map gets the default, which clips at diffuse white.
    const auto plan = [&](OutputEncoding encoding, const Matrix3& fromDwg, const ToneMap& toneMap = {}) {
        return OutputPlan{output, encoding, Chained(ws.toDwg, fromDwg), toneMap};
    };
    using enum OutputEncoding;
    switch (output) {
        case Output::WorkingLog: break;
        case Output::Rec709Clip: return plan(Bt709, KORNAVALE_M_DWG_TO_709);
        case Output::Rec709ToneMapped: return plan(Bt709, KORNAVALE_M_DWG_TO_709, CeilingToneMap(ceilingPercent));
        case Output::Rec2020: return plan(Bt709, KORNAVALE_M_DWG_TO_2020, CeilingToneMap(ceilingPercent));
        case Output::P3D65: return plan(Bt709, KORNAVALE_M_DWG_TO_P3D65, CeilingToneMap(ceilingPercent));
        // EncodeForOutputId multiplies by HLG_WHITE_LIGHT, so light at this peak reaches the curve
        // as exactly 1.
        case Output::Hlg: return plan(Hlg, KORNAVALE_M_DWG_TO_2020, SoftKneeToneMap(1 / HLG_WHITE_LIGHT));
        case Output::Pq: return plan(Pq, KORNAVALE_M_DWG_TO_2020, SoftKneeToneMap(PQ_PEAK_NITS / PQ_WHITE_NITS));
        case Output::AcesCct: return plan(AcesCct, KORNAVALE_M_DWG_TO_ACESCCT);
        case Output::Srgb: return plan(Srgb, KORNAVALE_M_DWG_TO_709);
        // Differs from P3D65 only in its curve.
        case Output::DciP3: return plan(Gamma26, KORNAVALE_M_DWG_TO_P3D65, CeilingToneMap(ceilingPercent));
    }
    // WorkingLog ends here: its default plan makes OutputTransform return the pixel unchanged.
    return {};
}

OutputPlan ReadOutput(const HostParamArray& params, const CameraPlan& camera, const WorkingSpacePlan& ws) {
    // A camera that decodes nothing offers no ceiling to follow, so the slider counts even with
    // the box ticked.
    const bool followsCamera = params.Checked(Param::AutoCameraRange) && camera.Decodes();
    const float ceilingPercent = followsCamera ? camera.ceilingPercent : params.Slider(Param::ManualCeiling);
    return PlanOutput(ChosenOutput(params), ceilingPercent, ws);
}

}  // namespace kornavale
