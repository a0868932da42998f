// The colour half of a look as a .cube file, for where the plug-in is not available.
#pragma once

#include <cstdint>
#include <string>

#include "chain/pixel_settings.h"

namespace kornavale {

// The file's text, with `points` nodes along each axis.
std::string CubeLutWriter(const PixelSettings& settings, int points);

// Differs between exports that give different colours.
std::uint64_t LutSettingsFingerprint(const PixelSettings& settings, int points);

}  // namespace kornavale
