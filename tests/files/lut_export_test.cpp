#include "files/lut_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/direct_render.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

struct HeaderName {
    Param module;
    const char* name;
};

// Each module by its name in the header. The header names neither flicker nor the LUT that comes after Output.
constexpr HeaderName HEADER_NAMES[] = {
    {Param::Balance, "Balance"},       {Param::LutOn, nullptr},       {Param::LensVeil, "Veiling Flare"},
    {Param::ChromaDenoise, "Denoise"}, {Param::Vignette, "Vignette"}, {Param::DiffusionFilter, "Diffusion"},
    {Param::GateWeave, "Gate Weave"},  {Param::FilmLook, "Stock"},    {Param::Grain, "Grain"},
    {Param::Halation, "Halation"},     {Param::FilmSharpness, "MTF"}, {Param::Adjacency, "Adjacency"},
    {Param::DyeCloud, "DyeCloud"},     {Param::Dirt, "Dirt"},         {Param::Fade, "Fade"},
    {Param::Flicker, nullptr},         {Param::ColorGrade, "Look"},   {Param::LocalContrast, "Local Contrast"},
};

// The names that the header lists between `opening` and `closing`, its lines joined.
std::vector<std::string> NamesListed(std::string header, std::string_view opening, std::string_view closing) {
    constexpr std::string_view LINE_BREAK = "\n#   ";
    for (std::size_t at = header.find(LINE_BREAK); at != std::string::npos; at = header.find(LINE_BREAK, at)) {
        header.replace(at, LINE_BREAK.size(), " ");
    }
    const std::size_t start = header.find(opening) + opening.size();
    const std::string list = header.substr(start, header.find(closing, start) - start);
    std::vector<std::string> names;
    for (std::size_t from = 0, comma; from <= list.size(); from = comma + 2) {
        comma = std::min(list.find(", ", from), list.size());
        names.push_back(list.substr(from, comma - from));
    }
    return names;
}

// A module is in the list of what the LUT contains exactly when switching it on changes the LUT, and in the other list
// when it does not.
TEST(LutExport, NamesEachModuleInTheListOfWhatItContainsOrOfWhatItCannot) {
    constexpr int POINTS = 5;
    const std::string none = EveryModuleOffOnASmallChart();
    const std::string plain = CubeLutWriter(SettingsOf(none), POINTS);
    const std::vector<std::string> contains = NamesListed(plain, "colour chain: ", ".\n");
    const std::vector<std::string> cannot = NamesListed(plain, "and cannot: ", " —");

    for (const Module& module : MODULES) {
        const char* label = RowOf(module.switchParam).label;
        const auto named = std::ranges::find(HEADER_NAMES, module.switchParam, &HeaderName::module);
        if (named == std::end(HEADER_NAMES)) {
            ADD_FAILURE() << label << " has no name in HEADER_NAMES: add it to a list in files/lut_export.cpp";
            continue;
        }
        RenderSettings settings = SettingsOf(none + Switched(module, true));
        LendLutTo(module, settings);
        const bool changesTheLut = CubeLutWriter(settings, POINTS) != plain;
        if (named->name == nullptr) {
            EXPECT_FALSE(changesTheLut) << label << " is in the LUT, whose header does not name it";
            continue;
        }
        const bool listedAsContained = std::ranges::count(contains, named->name) == 1;
        if (listedAsContained + std::ranges::count(cannot, named->name) != 1) {
            ADD_FAILURE() << label << " is not in exactly one of the header's lists in files/lut_export.cpp";
        } else if (listedAsContained != changesTheLut) {
            ADD_FAILURE() << label
                          << (changesTheLut ? " is in the LUT, but the header says it cannot be"
                                            : " is not in the LUT, but the header says it is");
        }
    }
}

}  // namespace
}  // namespace kornavale
