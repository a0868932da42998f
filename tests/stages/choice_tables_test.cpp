#include <gtest/gtest.h>

#include "colour/negative_stocks.h"
#include "colour/working_space.h"
#include "params/param_table.h"
#include "stages/film_format.h"

namespace kornavale {
namespace {

// The build holds each table to its count; this holds the items to it, since an item beyond the rows reads past them.
TEST(ChoicesThatPickARow, HaveNoItemBeyondTheirTables) {
    constexpr int MATCH_STOCK = 1, MANUAL = 1;
    const struct {
        Param control;
        int rows;
    } cases[] = {
        {Param::Stock, STOCK_COUNT},
        {Param::WorkingSpace, WORKING_SPACE_COUNT},
        {Param::GrainStock, MATCH_STOCK + GRAIN_PROFILE_COUNT},
        {Param::SharpnessStock, MATCH_STOCK + SHARPNESS_PROFILE_COUNT},
        {Param::HalationStock, MATCH_STOCK + STOCK_LAYER_PROFILES + MANUAL},
        {Param::AdjacencyStock, MATCH_STOCK + STOCK_LAYER_PROFILES + MANUAL},
        {Param::DyeCloudStock, MATCH_STOCK + STOCK_LAYER_PROFILES + MANUAL},
    };
    for (const auto& [control, rows] : cases) EXPECT_LE(ChoiceCount(RowOf(control)), rows) << RowOf(control).label;
}

}  // namespace
}  // namespace kornavale
