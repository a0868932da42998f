#pragma once

#include <string>

namespace kornavale {

// Writes the presets that ship with Kornavale, leaving alone any that the user has already, and returns how many.
int FactoryPresetInstaller(const std::string& folder);

}  // namespace kornavale
