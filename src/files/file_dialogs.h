// The dialogs behind the file actions. Each returns the chosen path, or nothing when cancelled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/still_request.h"

namespace kornavale {

std::optional<std::string> SavePresetDialog();

std::optional<std::string> LoadPresetDialog();

std::optional<std::string> LoadLutDialog();

// The fingerprint tags the suggested name, so that exports of one grade can be told from those of another.
std::optional<std::string> LutExportDialog(int points, std::uint64_t fingerprint);

std::optional<std::string> StillExportDialog(StillFormat format, std::string_view stockLabel);

}  // namespace kornavale
