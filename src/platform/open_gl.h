// The few calls of OpenGL 1.x that the overlay makes. They are looked up and not linked, since a render node may have
// no OpenGL at all.
#pragma once

#include <optional>

#include "platform/shared_library.h"

namespace kornavale {

struct OpenGl {
    static constexpr unsigned LINES = 1;
    static constexpr unsigned LINE_LOOP = 2;
    static constexpr unsigned LIGHTING = 0x0B50;
    static constexpr unsigned DEPTH_TEST = 0x0B71;
    static constexpr unsigned TEXTURE_2D = 0x0DE1;
    static constexpr unsigned ALL_ATTRIB_BITS = 0x000FFFFF;

    // Nothing unless every call is there.
    static std::optional<OpenGl> Find();

    SharedLibrary library;
    void (*PushAttrib)(unsigned groups) = nullptr;
    void (*PopAttrib)() = nullptr;
    void (*Disable)(unsigned feature) = nullptr;
    void (*LineWidth)(float pixels) = nullptr;
    void (*Color3f)(float red, float green, float blue) = nullptr;
    void (*Begin)(unsigned primitive) = nullptr;
    void (*Vertex2d)(double x, double y) = nullptr;
    void (*End)() = nullptr;
};

}  // namespace kornavale
