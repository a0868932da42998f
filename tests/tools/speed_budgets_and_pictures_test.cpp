#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/modules.h"
#include "pictures/shot.h"
#include "support/module_switches.h"
#include "support/picture_cases.h"

namespace kornavale {
namespace {

constexpr char WORKLOADS[] = KORNAVALE_TOOLS_FOLDER "/bench/workloads.txt";
constexpr char ILLUSTRATIONS[] = KORNAVALE_TOOLS_FOLDER "/demo/illustrations.txt";

std::vector<std::string> Lines(const char* path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

// Each panel's shot: a name and a crop of five numbers, then words for every panel, then each panel's after a '|'.
std::vector<Shot> IllustrationPanels() {
    std::vector<Shot> panels;
    for (const std::string& line : Lines(ILLUSTRATIONS)) {
        std::istringstream fields(line);
        std::string skipped, shared;
        for (int field = 0; field < 6; ++field) fields >> skipped;
        std::getline(fields, shared, '|');
        for (std::string own; std::getline(fields, own, '|');) panels.push_back(Shot().Read(shared).Read(own));
    }
    return panels;
}

// What a still of the demo's scene cannot show: the LUT wants a file; weave and flicker change only between frames.
constexpr Param WITHOUT_A_PICTURE[] = {Param::LutOn, Param::GateWeave, Param::Flicker};

bool SwitchesOn(const std::vector<Shot>& shots, const Module& module) {
    return std::ranges::any_of(shots, [&](const Shot& shot) { return IsSwitchedOn(ParamsOf(shot), module); });
}

// Every module is timed by the benchmark, and shown in the manual's pictures, where a change to it shows.
TEST(EveryModule, HasAWorkloadAndAPicture) {
    const std::vector<Shot> workloads = ReadShotTable(WORKLOADS);
    const std::vector<Shot> panels = IllustrationPanels();
    for (const Module& module : MODULES) {
        const char* label = RowOf(module.switchParam).label;
        EXPECT_TRUE(SwitchesOn(workloads, module))
            << label << " has no speed budget: add a line with it on to tools/bench/workloads.txt";
        if (IsAmong(module.switchParam, WITHOUT_A_PICTURE)) continue;
        EXPECT_TRUE(SwitchesOn(panels, module))
            << label << " has no picture: add a line with it on to tools/demo/illustrations.txt";
    }
}

}  // namespace
}  // namespace kornavale
