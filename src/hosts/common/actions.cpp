/*
 * Carries out the choices of the action controls: saving and loading presets, loading and
 * exporting LUTs, arming a still export and reseeding the dirt. Each works through the ActionHost
 * it is given, which supplies the parameters, current settings, messages and undo steps. Most run
 * inside RunUnlessOff, which returns the control to "Off". Loading a LUT instead ends in
 * SyncLoadLutChoice, as that control also shows whether a LUT is present.
 */
#include "hosts/common/actions.h"

#include "files/file_dialogs.h"
#include "files/lut_cache.h"
#include "files/lut_export.h"
#include "files/lut_id.h"
#include "files/param_linking.h"
#include "files/preset_file.h"
#include "files/still_export.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

// Items are written counting from 1 but read by Index and Choice counting from 0, so "Off" is 1
// here and 0 in RunUnlessOff.
constexpr int OFF_ITEM = 1;

// The order must follow the control's items, since the enumerators stand for their positions.
enum class LoadLutItem { Off, Load, Clear, Active };
enum class ExportLutItem { Off, Points33, Points65 };

constexpr char NO_LUT_FOR_ACESCCT[] =
    "LUT export is not available for the scene-referred ACEScct output.\n\n"
    "Choose a display output such as Rec.709 (Gamma 2.4, Clip) to export.";
constexpr char LUT_NOT_KEPT[] =
    "The LUT could not be kept: it is applied now, but the project will open without it.\n\n"
    "Check that the Documents folder is writable, then load the LUT again.";

// The control is put back after the action, not before, because some actions still read which item
// was picked. A return inside the action leaves only the action, so the reset still follows.
void RunUnlessOff(const ActionHost& host, Param control, const std::function<void()>& action) {
    if (host.params.Index(control) == 0) return;
    action();
    host.params.Set(control, OFF_ITEM);
}

void WriteOrComplain(const ActionHost& host, const std::string& path, std::string_view text, const std::string& what) {
    if (WriteWholeFile(path, text)) return;
    host.showMessage(
        "The " + what + " could not be written.\n\n" + "Check that the folder exists and is writable, then try again.",
        MessageIcon::Warning);
}

// The id is spread over two parameters. Setting both in one undo step keeps an undo from pairing
// half of one id with half of another.
void SetLutId(const ActionHost& host, const char* undoLabel, LutContentId id) {
    const LutIdHalves halves = SplitLutId(id);
    host.asUndoStep(undoLabel, [&] {
        host.params.Set(Param::LutIdA, halves.upper);
        host.params.Set(Param::LutIdB, halves.lower);
    });
}

}  // namespace

// The linking runs only if one of the two checks asks for it, and the first that does names the
// undo step. Otherwise no parameter is touched.
void LinkEditedParam(const ActionHost& host, Param edited) {
    const auto link = [&] { ParamLinking(edited, host.params); };
    if (NeedsModuleSwitchOn(edited, host.params)) {
        host.asUndoStep("Kornavale: switch on", link);
    } else if (NeedsManualPreset(edited, host.params)) {
        host.asUndoStep("Kornavale preset -> Manual", link);
    }
}

void SavePresetAction(const ActionHost& host) {
    RunUnlessOff(host, Param::SavePreset, [&] {
        // A cancelled dialog gives no path, and nothing is written.
        if (const auto path = SavePresetDialog()) WriteOrComplain(host, *path, PresetText(host.params), "preset");
    });
}

bool LoadPresetAction(const ActionHost& host) {
    // Declared outside the action so that the result is known after it: it stays empty if the
    // control was "Off", the dialog was cancelled or the file gave no preset.
    std::optional<Preset> preset;
    RunUnlessOff(host, Param::LoadPreset, [&] {
        if (const auto path = LoadPresetDialog()) preset = PresetReader(*path);
        if (!preset) return;
        host.asUndoStep("Load Kornavale Preset", [&] { PresetApply(*preset, host.params); });
        // The preset may have brought in a LUT id or removed one.
        SyncLoadLutChoice(host.params);
    });
    return preset.has_value();
}

void LoadLutAction(const ActionHost& host) {
    const auto item = host.params.Choice<LoadLutItem>(Param::LoadLut);
    if (item == LoadLutItem::Clear) {
        // An id of 0 stands for no LUT.
        SetLutId(host, "Clear Creative LUT", 0);
    } else if (const auto path = item == LoadLutItem::Load ? LoadLutDialog() : std::nullopt) {
        const LutLoadResult loaded = LutCacheInstance().CubeLutLoad(*path);
        // A file that fails to load leaves the present LUT id untouched.
        if (loaded.error == LutError::None) {
            SetLutId(host, "Load Creative LUT", loaded.id);
            if (!loaded.kept) host.showMessage(LUT_NOT_KEPT, MessageIcon::Warning);
        }
    }
    // Reached for every item. Cancelling the dialog while a LUT is set, for example, moves the
    // control from "Load" back to "Active".
    SyncLoadLutChoice(host.params);
}

void SyncLoadLutChoice(const ParamAccessor& params) {
    const bool hasLut = JoinLutId({params.Get(Param::LutIdA), params.Get(Param::LutIdB)}) != 0;
    // With a LUT, Active is 3 and is written as item 4; without one, Off is 0 and is written as
    // item 1.
    const int wanted = static_cast<int>(hasLut ? LoadLutItem::Active : LoadLutItem::Off) + 1;
    if (params.Get(Param::LoadLut) != wanted) params.Set(Param::LoadLut, wanted);
}

void LutExportAction(const ActionHost& host) {
    RunUnlessOff(host, Param::ExportLut, [&] {
        const int points = host.params.Choice<ExportLutItem>(Param::ExportLut) == ExportLutItem::Points65 ? 65 : 33;
        const RenderSettings settings = host.freshSettings();
        // Tested before the dialog, so that the user is not asked for a path that cannot be used.
        if (settings.output.id == Output::AcesCct)
            return host.showMessage(NO_LUT_FOR_ACESCCT, MessageIcon::Information);
        if (const auto path = LutExportDialog(points, LutSettingsFingerprint(settings, points))) {
            WriteOrComplain(host, *path, CubeLutWriter(settings, points), "LUT");
        }
    });
}

void ArmStillExportAction(const ActionHost& host, std::optional<int> frame) {
    RunUnlessOff(host, Param::ExportStill, [&] {
        const auto format = host.params.Choice<StillFormat>(Param::ExportFormat);
        const std::string stockLabel(ChoiceLabel(RowOf(Param::Stock), host.params.Index(Param::Stock)));
        if (const auto path = StillExportDialog(format, stockLabel)) {
            // Nothing is written yet. The fingerprint records the look as it is now, for the
            // render to be matched against.
            GetStillExportRequest().Arm({*path, format, stockLabel, SettingsFingerprint(host.freshSettings()), frame});
        }
    });
}

void ReseedDirtAction(const ActionHost& host, const std::function<std::optional<int>()>& sourceFingerprint) {
    RunUnlessOff(host, Param::ReseedDirt, [&] {
        // Without a fingerprint the old seed stays, and no undo step is made.
        if (const std::optional<int> seed = sourceFingerprint()) {
            host.asUndoStep("Kornavale Reseed Dirt", [&] { host.params.Set(Param::DirtSeed, *seed); });
        }
    });
}

}  // namespace kornavale
