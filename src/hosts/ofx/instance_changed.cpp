/*
 * Answers the host's notice that a parameter has changed. The name is looked up in the parameter
 * table, and an edit by the user runs either the action of a button-like control or the update of
 * linked parameters. The actions are shared code, so they reach this host through an ActionHost,
 * whose functions read settings, show messages and group edits for undo.
 */
#include "hosts/ofx/instance_changed.h"

#include <algorithm>

#include "files/frame_fingerprint.h"
#include "hosts/common/actions.h"
#include "hosts/common/host_numbers.h"
#include "hosts/ofx/describe.h"
#include "hosts/ofx/host.h"
#include "hosts/ofx/image.h"
#include "hosts/ofx/read_params.h"
#include "settings/build_settings.h"

namespace kornavale::ofx {
namespace {

// Unknown names, the empty name and groups all give nothing.
std::optional<Param> ParamNamed(std::string_view name) {
    const auto row = std::ranges::find_if(ParamTable, [&](const ParamRow& each) { return each.id == name; });
    if (row == ParamTable.end() || !row->HasValue()) return std::nullopt;
    return static_cast<Param>(row->diskId);
}

void OfxShowMessage(Effect instance, const std::string& text) {
    const MessageSuite* messages = Host().messages;
    if (!messages) return ShowMessageBox(text, MessageIcon::Information);
    // The text goes in as an argument of "%s", so a percent sign in it is not taken for a format.
    messages->message(instance.Handle(), "OfxMessageMessage", nullptr, "%s", text.c_str());
}

ActionHost ActionHostOf(Effect instance, double time) {
    // Reads the parameters anew at each call, so an action that has changed some of them sees the
    // new values. The functions here capture by copy, as they outlive this call.
    const auto freshSettings = [=] { return SnapshotRenderSettings(ReadHostParams(instance, time, false, {})); };
    const auto asUndoStep = [=](const char* label, const ActionHost::Edits& edits) {
        // The block must stay alive while the edits run, as its lifetime is what joins them into
        // one undo step.
        const UndoBlock block(instance.Params(), label);
        edits();
    };
    return {.params = instance.Params().Accessor(),
            .freshSettings = freshSettings,
            .showMessage = [=](const std::string& text, MessageIcon) { OfxShowMessage(instance, text); },
            .asUndoStep = asUndoStep};
}

// The image goes back to the host on return, so nothing but the number is kept.
std::optional<int> SourceFingerprint(Effect instance, double time) {
    const std::optional<Image> source = Image::Fetch(instance.FindClip(SOURCE_CLIP), time);
    return source ? FrameFingerprint(source->Frame()) : std::nullopt;
}

void AnswerUserEdit(Effect instance, Param edited, double time) {
    const ActionHost host = ActionHostOf(instance, time);
    switch (edited) {
        case Param::SavePreset: SavePresetAction(host); break;
        case Param::LoadPreset: LoadPresetAction(host); break;
        case Param::ExportStill: ArmStillExportAction(host, FrameAtTime(time)); break;
        case Param::LoadLut: LoadLutAction(host); break;
        case Param::ExportLut: LutExportAction(host); break;
        // The source is fetched if and when the action asks for the fingerprint. The function
        // captures by reference, so it must not be kept beyond this call.
        case Param::ReseedDirt: ReseedDirtAction(host, [&] { return SourceFingerprint(instance, time); }); break;
        default: LinkEditedParam(host, edited); break;
    }
}

}  // namespace

OfxStatus InstanceChangedAction(Effect instance, PropertySet inArgs) {
    const std::optional<Param> changed = ParamNamed(inArgs.Get(property::NAME).value_or(""));
    // Stands outside the test for a user edit, so it also follows changes made by our own code or
    // by an animation.
    if (changed == Param::CameraInput) EnableWorkingSpace(instance);
    // Our own edits come back here too, as do those of an animation.
    if (changed && inArgs.Get(property::CHANGE_REASON) == "OfxChangeUserEdited") {
        // A missing time counts as 0.
        AnswerUserEdit(instance, *changed, inArgs.Get(property::TIME).value_or(0));
    }
    return OfxStatus::ReplyDefault;
}

}  // namespace kornavale::ofx
