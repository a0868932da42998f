/*
 * Responds when the user edits one of the effect's parameters in After Effects or Premiere Pro.
 * UserChangedParam turns the host's index into a Param, wraps the parameter list in an ActionHost,
 * brings linked controls into step, and then runs the action if the edited control has one. The
 * helpers above it serve two of those actions: one reads the input layer for a dirt seed, the
 * other alters what a saved preset reads.
 */
#include "hosts/ae/user_changed_param.h"

#include "files/frame_fingerprint.h"
#include "hosts/ae/frames.h"
#include "hosts/ae/render_api.h"
#include "hosts/ae/sample_point.h"
#include "hosts/ae/suite_scope.h"
#include "hosts/common/actions.h"
#include "hosts/common/frame_setup.h"

namespace kornavale::ae {
namespace {

// Empty both when the host lacks the suite and when the call fails. The test of the suite comes
// first, so a null one is not called.
std::optional<PixelFormat> AskPixelFormat(const InData& in, const LayerDef& layer) {
    const OptionalSuiteScope worlds(in, WORLD_SUITE);
    PixelFormat format = PixelFormat::Invalid;
    return worlds && worlds->getPixelFormat(&layer, &format) == Status::Ok ? std::optional(format) : std::nullopt;
}

// Premiere may not tell the format, and checks a layer out in 8 bits if it could not be asked for float.
std::optional<HostPixelFormat> FormatOfCheckedOutLayer(const InData& in, const LayerDef& layer) {
    const std::optional<PixelFormat> told = AskPixelFormat(in, layer);
    if (in.application != Application::Premiere) return told ? CpuFormatOf(*told) : std::nullopt;
    if (told && told != PixelFormat::BgraFloat) return std::nullopt;
    // Float must be tried first, since rows long enough for float also hold 8-bit pixels. At 1920
    // pixels wide, float needs 30720 bytes a row and 8 bits need 7680: a row of 7680 fails the
    // first test and passes the second.
    for (const HostPixelFormat format : {HostPixelFormat::BgraFloat, HostPixelFormat::Argb8}) {
        if (RowsHoldTheirPixels(FrameOf(layer, format))) return format;
    }
    return std::nullopt;
}

std::optional<int> FingerprintOfInput(const InData& in) {
    ParamDef input = {};
    if (CheckOutParam(in, INPUT_LAYER, input) != Status::Ok) return std::nullopt;
    const std::optional<HostPixelFormat> format =
        input.layer.data ? FormatOfCheckedOutLayer(in, input.layer) : std::nullopt;
    const HostFrame frame = format ? FrameOf(input.layer, *format) : HostFrame();
    // The frame points into the checked-out layer, so the fingerprint has to be taken before the
    // check-in below. A layer without data arrives here as an empty frame, gives no fingerprint,
    // and is still checked in.
    const std::optional<int> fingerprint = IsUsableOnCpu(frame) ? FrameFingerprint(frame) : std::nullopt;
    static_cast<void>(in.interact.checkinParam(in.effectRef, &input));
    return fingerprint;
}

// Dragging the wheel's handle changes the picture but not the two sliders, and a preset should hold what is seen.
ActionHost WithBalanceAsRendered(ActionHost host) {
    const RenderSettings settings = host.freshSettings();
    if (!settings.handle.wheelMoved) return host;
    // The balance and the former getter are captured by value, because this function's locals are
    // gone when the getter is called. Only this copy of the host reads differently; other rows go
    // to the former getter.
    host.params.get = [balance = settings.balance.whiteBalance, get = host.params.get](const ParamRow& row) -> double {
        if (&row == &RowOf(Param::Temperature)) return balance.temperature;
        return &row == &RowOf(Param::Tint) ? balance.tint : get(row);
    };
    return host;
}

}  // namespace

void UserChangedParam(const InData& in, ParamList params, std::int32_t changedIndex) {
    // Host index 1 is row 0 of ParamTable. Index 0 has no row, and rows without a value have
    // nothing to answer.
    if (changedIndex < 1 || changedIndex >= HOST_PARAM_COUNT || !ParamTable[changedIndex - 1].HasValue()) return;
    const auto changed = static_cast<Param>(ParamTable[changedIndex - 1].diskId);
    const FrameSize layer = LayerSize(in);
    // The settings are read anew at each call, so they include edits made by the linking below.
    // The lambda refers to this function's variables and must not outlive the call.
    const ActionHost host = {params.Accessor(), [&] { return SettingsForLayer(params.ReadAll(), layer); }};
    LinkEditedParam(host, changed);
    KeepSamplePointInStep(params, layer, changed);
    switch (changed) {
        case Param::SavePreset: return SavePresetAction(WithBalanceAsRendered(host));
        case Param::LoadPreset:
            // A preset may move the balance sliders without an edit event of their own, so the
            // sample point is updated as if Temperature had been edited.
            if (LoadPresetAction(host)) KeepSamplePointInStep(params, layer, Param::Temperature);
            return SyncLoadLutChoice(host.params);
        case Param::ExportStill: return ArmStillExportAction(host, FrameNumber(in));
        case Param::LoadLut: return LoadLutAction(host);
        case Param::ExportLut: return LutExportAction(host);
        case Param::ReseedDirt: return ReseedDirtAction(host, [&] { return FingerprintOfInput(in); });
        default: return;
    }
}

}  // namespace kornavale::ae
