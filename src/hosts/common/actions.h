// What happens when the user picks an item of an action control, the same in every host. Each action does nothing
// while its control is "Off", and puts the control back afterwards whatever the outcome.
// They run on the host's user-interface thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "chain/render_settings.h"
#include "params/param_accessor.h"
#include "platform/dialogs.h"

namespace kornavale {

struct ActionHost {
    using Edits = std::function<void()>;

    ParamAccessor params;
    // Built from the values as they are now.
    std::function<RenderSettings()> freshSettings;
    std::function<void(const std::string& text, MessageIcon)> showMessage = ShowMessageBox;
    // Makes the edits one named step of the undo history, in a host that has such steps.
    std::function<void(const char* label, const Edits&)> asUndoStep = [](const char*, const Edits& edits) { edits(); };
};

// Keeps other controls consistent with the one that the user has just edited.
void LinkEditedParam(const ActionHost& host, Param edited);

// Saves what the accessor reads.
void SavePresetAction(const ActionHost& host);

// True when a preset was applied.
bool LoadPresetAction(const ActionHost& host);

// Loads or clears the creative LUT.
void LoadLutAction(const ActionHost& host);

// "Load LUT..." rests on "Active" while the parameters name a LUT, else on "Off".
void SyncLoadLutChoice(const ParamAccessor& params);

void LutExportAction(const ActionHost& host);

// The next render of this look and frame writes the file (see files/still_export.h). Without a frame, any will do.
void ArmStillExportAction(const ActionHost& host, std::optional<int> frame);

// The callback fetches the source picture and returns its FrameFingerprint.
void ReseedDirtAction(const ActionHost& host, const std::function<std::optional<int>()>& sourceFingerprint);

}  // namespace kornavale
