// Reads the text of a .cube file.
#pragma once

#include <string_view>

#include "colour/cube_lut.h"

namespace kornavale {

enum class LutError {
    None = 0,
    Empty = 1,
    NoSize = 2,
    BadSize = 3,
    OneDimensional = 4,
    WrongNodeCount = 5,
    MalformedLine = 6,
    BadDomain = 7,
    OutOfMemory = 8,
    Unreadable = 9,
};

// The LUT is empty after an error. Its id and serial are left to the cache.
struct ParsedCube {
    LutError error = LutError::None;
    LoadedLut lut;
};

ParsedCube ParseCubeLut(std::string_view text);

}  // namespace kornavale
