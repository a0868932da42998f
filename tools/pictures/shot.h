// One render described in words, as on a command line or in the tables of the picture test and the benchmark:
//
//     [size=WxH] [frame=N] [fps=F] [scale=S] [pID=VALUE ...]
//
// Values are written as in a preset: sliders as they are, choices counted from 1, checkboxes 0 or 1. The point is X,Y
// as the host holds it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "params/param_table.h"

namespace kornavale {

struct ParamValue {
    const ParamRow* row = nullptr;
    std::vector<double> numbers;  // two for the point, else one
};

struct Shot {
    std::string name;
    FrameSize size = {1280, 720};
    int frame = 7;
    double frameRate = 24;  // 23.976 and 29.97 are taken as NTSC's 24000/1001 and 30000/1001
    double renderScale = 1;
    std::vector<ParamValue> values;

    // Takes in words separated by spaces. Throws std::runtime_error, with a line for the user, at one that makes no
    // sense or is out of range.
    Shot& Read(std::string_view words);
};

// A shot from each line: its name, then its words. Lines that start with '#' are remarks.
std::vector<Shot> ReadShotTable(const std::filesystem::path& path);

// Throws std::runtime_error unless all of the text is one number from `least` to `most`.
double ReadNumber(std::string_view text, double least, double most, std::string_view what);
int ReadInteger(std::string_view text, int least, int most, std::string_view what);

}  // namespace kornavale
