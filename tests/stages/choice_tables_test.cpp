#include <gtest/gtest.h>

#include "colour/negative_stocks.h"
#include "colour/working_space.h"
#include "params/param_table.h"
#include "stages/film_format.h"

namespace kornavale {
namespace {

// The build holds each table to its count; this holds the items to it, since an item beyond the rows reads past them,
// and a row that no item reaches is a control's item forgotten.
TEST(ChoicesThatPickARow, HaveAnItemForEachRowOfTheirTables) {
    constexpr int MATCH_STOCK = 1;
    const struct {
        Param control;
        int rows;
    } cases[] = {
        {Param::Stock, STOCK_COUNT},
        {Param::WorkingSpace, WORKING_SPACE_COUNT},
        {Param::GrainStock, MATCH_STOCK + std::ssize(GRAIN_STOCK_ITEMS)},
        {Param::SharpnessStock, MATCH_STOCK + std::ssize(SHARPNESS_STOCK_ITEMS)},
        {Param::HalationStock, MATCH_STOCK + std::ssize(LAYER_STOCK_ITEMS)},
        {Param::AdjacencyStock, MATCH_STOCK + std::ssize(LAYER_STOCK_ITEMS)},
        {Param::DyeCloudStock, MATCH_STOCK + std::ssize(LAYER_STOCK_ITEMS)},
    };
    for (const auto& [control, rows] : cases) {
        EXPECT_EQ(ChoiceCount(RowOf(control)), rows)
            << RowOf(control).label << " has not one item for each row of the table that it picks from";
    }
}

}  // namespace
}  // namespace kornavale
