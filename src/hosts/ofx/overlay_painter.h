// Draws the on-image controls with OpenGL 1.x, in the context of the host's viewer.
#pragma once

#include <optional>

#include "hosts/ofx/api.h"

namespace kornavale::ofx {

struct OverlayHandle {
    CanonicalPoint centre;
    bool dragged = false;
};

struct OverlayScene {
    CanonicalPoint pixel;  // the size of one pixel of the screen
    std::optional<OverlayHandle> wheel;
    std::optional<OverlayHandle> samplePoint;
};

// Leaves the context as it was. False on a machine without OpenGL.
bool PaintOverlay(const OverlayScene& scene);

}  // namespace kornavale::ofx
