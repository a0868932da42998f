/*
 * Holds the program's parameter table to the written list of parameters and to the numbers that
 * saved projects depend on. One part compares the two row by row or by count: kinds, ids, choice
 * items. Another looks at what is derived from a row, such as the step of a slider and its
 * decimals. The last puts extreme values into the array of host parameters and expects them back
 * within the limits of each control.
 */
#include "params/param_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "params/host_param_array.h"
#include "support/golden_params.h"

namespace kornavale {
namespace {

// Bars go between items and not at the ends, so no items give an empty text and one item gives
// itself.
std::string JoinedByBars(const std::vector<std::string_view>& items) {
    std::string joined;
    for (std::size_t item = 0; item < items.size(); ++item) joined.append(item ? "|" : "").append(items[item]);
    return joined;
}

TEST(ParamTable, HasTheShapeThatSavedProjectsRelyOn) {
    // As the written list names them, by ParamKind.
    constexpr std::string_view KIND_NAMES[] = {"float", "choice", "checkbox", "group-start", "group-end", "point"};
    std::map<std::string_view, int> rowsOfKind;
    std::set<std::string> ids;
    for (const ParamRow& row : ParamTable) {
        // The kind's number picks its name, so KIND_NAMES must follow the order of ParamKind. A
        // kind added or moved there needs the same change here.
        ++rowsOfKind[KIND_NAMES[static_cast<int>(row.kind)]];
        // insert reports whether the id was new, so a repeated id fails. The rows that end a group
        // are let through first, and their ids are not collected.
        EXPECT_TRUE(row.kind == ParamKind::GroupEnd || ids.insert(row.id).second) << row.id;
    }
    std::map<std::string_view, int> writtenRowsOfKind;
    for (const GoldenParam& row : GoldenParams()) ++writtenRowsOfKind[row.kind];
    EXPECT_EQ(rowsOfKind, writtenRowsOfKind);
    // Fixed positions near the start and much further on: a row put in or taken out before either
    // of them moves it and fails here.
    EXPECT_EQ(RowOf(Param::HighQuality).hostIndex, 12);
    EXPECT_EQ(RowOf(Param::ExportLut).hostIndex, 246);
    EXPECT_STREQ(RowOf(Param::CameraInput).id, "p428");
    EXPECT_EQ(FindParamRow(-1), nullptr);
}

TEST(ParamTable, GivesNoRetiredIdAndKeepsTheHighestNoted) {
    int highest = 0;
    for (const ParamRow& row : ParamTable) {
        EXPECT_FALSE(std::ranges::count(RETIRED_IDS, row.diskId)) << row.id << " is retired (params/param_ids.h)";
        highest = std::max(highest, row.diskId);
    }
    // Equality works both ways: an id above the constant fails, and so does a constant that no row
    // reaches.
    EXPECT_EQ(highest, HIGHEST_ID_USED) << "HIGHEST_ID_USED in params/param_ids.h";
}

TEST(ParamTable, SplitsChoiceListsAsTheWrittenListDoes) {
    int choiceRows = 0;
    for (const GoldenParam& written : GoldenParams()) {
        if (written.kind != "choice") continue;
        ++choiceRows;
        // Looks the row up by the id from the written list, so that id must be in the table for
        // the row to be read.
        const ParamRow& row = *FindParamRow(written.DiskId());
        std::vector<std::string_view> items;
        for (int item = 0; item < ChoiceCount(row); ++item) items.push_back(ChoiceLabel(row, item));
        EXPECT_EQ(JoinedByBars(items), written.choices) << row.id;
        // One past the last item gives an empty text and no error, so the end of a list can be
        // asked for.
        EXPECT_EQ(ChoiceLabel(row, ChoiceCount(row)), "") << row.id;
    }
    // Keeps the test from passing without having compared a single list.
    EXPECT_GT(choiceRows, 0);
    const ParamRow& camera = RowOf(Param::CameraInput);
    EXPECT_EQ(ChoiceLabel(camera, static_cast<int>(camera.defaultValue)), "Rec.709 normal (default)");
}

// The step is normally one unit of the last decimal shown. CoarseHold runs from 1 to 4, where a
// step of 1 would give just 3, so it gets one decimal more and 30 steps of 0.1.
TEST(ParamTable, NudgesEachSliderByItsLastDecimalInTenStepsAtLeast) {
    const struct {
        Param param;
        int decimals;
        int nudgedDecimals;
        double step;
    } cases[] = {
        {Param::ManualCeiling, 0, 0, 1},     {Param::Temperature, 1, 1, 0.1}, {Param::Exposure, 2, 2, 0.01},
        {Param::ContrastPivot, 3, 3, 0.001}, {Param::CoarseHold, 0, 1, 0.1},  // 1 to 4 frames
    };
    for (const auto& [param, decimals, nudgedDecimals, step] : cases) {
        EXPECT_EQ(SliderDecimals(param), decimals) << RowOf(param).id;
        const SliderNudge nudge = NudgeOf(RowOf(param));
        EXPECT_EQ(nudge.decimals, nudgedDecimals) << RowOf(param).id;
        // Compared exactly, so the step must be the very double that the decimal literal stands
        // for.
        EXPECT_EQ(nudge.step, step) << RowOf(param).id;
    }
    for (const ParamRow& row : ParamTable) {
        if (row.kind != ParamKind::Float) continue;
        const SliderNudge nudge = NudgeOf(row);
        EXPECT_LE(nudge.step * 10, row.maximum - row.minimum) << row.id;
        // A nudge may add decimals to those that the slider shows, but it may not drop any, or a
        // nudged value could not keep the digits on display.
        EXPECT_GE(nudge.decimals, SliderDecimals(static_cast<Param>(row.diskId))) << row.id;
    }
}

TEST(HostParamArray, KeepsHostileValuesInRange) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    const int lastStock = GoldenParamLabelled("Stock (Negative)").ItemCount() - 1;
    const struct {
        double value;
        float contrast;
        // The stock is set as a number that counts from 1 and read back as an index from 0: 2
        // gives index 1, while 0 and minus infinity stop at index 0. 1e300 stops at the upper end
        // of both controls. The last value is not a number, which no limit can catch by
        // comparison, and it must come out as 1 and 0.
        int stock;
    } cases[] = {{2, 2, 1}, {0, 0, 0}, {-INFINITE, 0, 0}, {1e300, 2, lastStock}, {INFINITE - INFINITE, 1, 0}};
    for (const auto& [value, contrast, stock] : cases) {
        HostParamArray params;
        params.Set(Param::Contrast, value);
        params.Set(Param::Stock, value);
        EXPECT_EQ(params.Slider(Param::Contrast), contrast) << value;
        EXPECT_EQ(params.Index(Param::Stock), stock) << value;
    }
}

}  // namespace
}  // namespace kornavale
