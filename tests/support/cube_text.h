#pragma once

#include <string>

namespace kornavale {

// A .cube file that turns every colour into one grey.
inline std::string FlatCubeText(const std::string& level) {
    std::string text = "LUT_3D_SIZE 2\n";
    for (int node = 0; node < 8; ++node) text += level + " " + level + " " + level + "\n";
    return text;
}

}  // namespace kornavale
