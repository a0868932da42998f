#include "files/lut_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/pass_plan.h"
#include "settings/frame_varying.h"
#include "support/analysed.h"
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

// Enough points to tell whether a module changes the LUT.
constexpr int POINTS = 5;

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

bool PlanReadsNeighbours(const RenderSettings& settings) {
    const std::vector<Pass> passes = PlanPasses(settings, WantedRoute(settings));
    return std::ranges::any_of(passes, [](Pass pass) { return ReadsNeighbours(pass); });
}

// Whether the render of a flat frame holds two pixels apart.
bool ChangesPixelsUnlikeOneAnother(const Picture& rendered) {
    constexpr float ROUNDING = 1e-5f;
    const Picture flat(rendered.size, rendered.At(0, 0));
    return LargestDifference(rendered, flat) > ROUNDING;
}

// A module that the LUT cannot contain must have a reason: where a pixel is, its neighbours, or the frame number. A
// step that changes every pixel alike would be missed by the LUT, the scopes and the solvers.
TEST(LutExport, LeavesOutOnlyWhatDependsOnPlaceNeighboursOrFrame) {
    const std::string none = EveryModuleOffOnASmallChart();
    const std::vector<std::string> cannot = NamesListed(CubeLutWriter(SettingsOf(none), POINTS), "and cannot: ", " —");
    ASSERT_FALSE(PlanReadsNeighbours(SettingsOf(none)));
    constexpr Rgb<float> FLAT_COLOUR = {0.45f, 0.4f, 0.3f};

    for (const HeaderName& named : HEADER_NAMES) {
        if (named.name == nullptr || std::ranges::count(cannot, named.name) == 0) continue;
        const Module& module = *std::ranges::find(MODULES, named.module, &Module::switchParam);
        const Shot shot = Shot().Read(none + Switched(module, true));
        RenderSettings settings = SettingsOf(shot);
        const Picture rendered = RenderDirectly(settings, Flat(shot.size, FLAT_COLOUR));
        EXPECT_TRUE(ChangesPixelsUnlikeOneAnother(rendered) || PlanReadsNeighbours(settings) ||
                    LookVariesByFrame(ParamsOf(shot)))
            << RowOf(module.switchParam).label
            << " is listed as outside the LUT, yet changes every pixel of a frame alike: it belongs in "
               "GradeAndStockPixel, where the LUT, the scopes and the solvers see it, and in the header's list of "
               "what the LUT contains";
    }
}

}  // namespace
}  // namespace kornavale
