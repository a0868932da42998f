#pragma once

#include <string_view>

#include "chain/render_settings.h"

namespace kornavale::ofx {

// By the identifiers of the OpenFX colour management, matched exactly.
HostColourKind ClassifyOfxColourspace(std::string_view identifier);

}  // namespace kornavale::ofx
