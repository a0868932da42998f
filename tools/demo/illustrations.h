// The manual's pictures: parts of the demo's scene, rendered several ways and set side by side.
#pragma once

#include <filesystem>
#include <span>

#include "ofx_host/host.h"
#include "pictures/picture.h"

namespace kornavale::demo {

// The panels must all be of one size.
Picture SideBySide(std::span<const Picture> panels);

// Writes a PNG into `folder` for each line of `table`; illustrations.txt explains the lines.
void DrawIllustrations(const ofx_host::Host& host, const std::filesystem::path& table,
                       const std::filesystem::path& folder);

}  // namespace kornavale::demo
