// Kornavale's folders under the user's Documents. Each is created when it is asked for; there are none without
// Documents.
#pragma once

#include <optional>
#include <string>

namespace kornavale {

std::optional<std::string> StillsFolder();

std::optional<std::string> LutsFolder();

// The library: a copy of every LUT that was loaded, named by its content id.
std::optional<std::string> ImportedLutFolder();

// Only where the system's ANSI code page can spell it. The first success in a process installs the factory presets.
std::optional<std::string> PresetsFolder();

}  // namespace kornavale
