/*
 * Settles which grain, sharpness and layer profiles apply, and the seeds of animated effects. Each
 * stock control either follows the chosen stock, through PMS_MATCH, or picks from its own list of
 * items; the three public resolvers differ only in the column and list that they hand to Resolve.
 * AnimatedSeed stands apart from this and works on any pair of seed and animate controls.
 */
#include "stages/film_format.h"

#include <algorithm>

#include "base/hash.h"
#include "colour/negative_stocks.h"

namespace kornavale {
namespace {

struct StockMatchRow {
    GrainProfile grain;
    SharpnessProfile sharpness;
    LayerProfile layers;
};

// Resolve indexes this with the item of Param::Stock, so the rows must keep that order. The
// assertion below checks their number, and would not notice two rows swapped.
constexpr StockMatchRow PMS_MATCH[] = {
    {GrainProfile::Aurora50D, SharpnessProfile::Aurora50D, LayerProfile::Aurora50D},
    {GrainProfile::Vesper500T, SharpnessProfile::Vesper500T, LayerProfile::Vesper500T},
    {GrainProfile::Meridian250D, SharpnessProfile::Meridian250D, LayerProfile::Meridian250D},
    {GrainProfile::Vesper500T, SharpnessProfile::Vesper500T, LayerProfile::Vesper500T},  // 500T Day
    {GrainProfile::Sempra500T, SharpnessProfile::Sempra500T, LayerProfile::GenericNegative},
    {GrainProfile::Print2383, SharpnessProfile::Manual, LayerProfile::GenericNegative},
    {GrainProfile::Meridian250D, SharpnessProfile::Manual, LayerProfile::GenericNegative},  // Vivezza 50
    {GrainProfile::Noir5222, SharpnessProfile::Noir5222, LayerProfile::GenericNegative},
    {GrainProfile::Sempra500T, SharpnessProfile::Sempra500T, LayerProfile::GenericNegative},  // Sempra 250D
    {GrainProfile::Nocturne200T, SharpnessProfile::Nocturne200T, LayerProfile::Meridian250D},
    {GrainProfile::Noir5231, SharpnessProfile::Noir5222, LayerProfile::GenericNegative},
};
static_assert(std::size(PMS_MATCH) == STOCK_COUNT, "PMS_MATCH needs a row for every Stock");
// So that each profile it picks has its row in the profiles' tables.
static_assert(std::ranges::all_of(PMS_MATCH,
                                  [](const StockMatchRow& row) {
                                      return static_cast<int>(row.grain) < GRAIN_PROFILE_COUNT &&
                                             static_cast<int>(row.sharpness) < SHARPNESS_PROFILE_COUNT;
                                  }),
              "PMS_MATCH picks a profile beyond GRAIN_PROFILE_COUNT or SHARPNESS_PROFILE_COUNT");

// So that each item picks a profile that has its rows.
template <class Profile, std::size_t ITEMS>
constexpr bool PicksProfilesBelow(const Profile (&items)[ITEMS], int count) {
    // Strictly below, because a profile equal to the count would index one past the last row of a
    // table with that many rows.
    return std::ranges::all_of(items, [count](Profile profile) { return static_cast<int>(profile) < count; });
}
static_assert(PicksProfilesBelow(GRAIN_STOCK_ITEMS, GRAIN_PROFILE_COUNT),
              "GRAIN_STOCK_ITEMS picks a profile beyond GRAIN_PROFILE_COUNT");
static_assert(PicksProfilesBelow(SHARPNESS_STOCK_ITEMS, SHARPNESS_PROFILE_COUNT),
              "SHARPNESS_STOCK_ITEMS picks a profile beyond SHARPNESS_PROFILE_COUNT");

// HostParamArray keeps the item within the control's list, which tests hold to `items`.
template <class Profile, std::size_t ITEMS>
Profile Resolve(const HostParamArray& params, Param stockControl, Profile StockMatchRow::*column,
                const Profile (&items)[ITEMS]) {
    // This has to come before the lookup below: item 0 has no entry in the list, and would read
    // index -1. Item 1 reads items[0].
    if (MatchesStock(params, stockControl)) return PMS_MATCH[params.Index(Param::Stock)].*column;
    return items[params.Index(stockControl) - 1];
}

}  // namespace

bool MatchesStock(const HostParamArray& params, Param stockControl) { return params.Index(stockControl) == 0; }

GrainProfile ResolveGrainProfile(const HostParamArray& params) {
    return Resolve(params, Param::GrainStock, &StockMatchRow::grain, GRAIN_STOCK_ITEMS);
}

SharpnessProfile ResolveSharpnessProfile(const HostParamArray& params) {
    return Resolve(params, Param::SharpnessStock, &StockMatchRow::sharpness, SHARPNESS_STOCK_ITEMS);
}

// The control is a parameter here, unlike in the two resolvers above, so that each effect can pass
// its own; dye clouds pass Param::DyeCloudStock.
LayerProfile ResolveLayerProfile(const HostParamArray& params, Param stockControl) {
    return Resolve(params, stockControl, &StockMatchRow::layers, LAYER_STOCK_ITEMS);
}

// Without animation the frame counts as 0, so the pattern holds still. With it, seed 5 at frame 10
// gives 15, the same pattern as seed 6 at frame 9. The sum is taken on wrapped values, so that a
// large seed or frame number runs over to the other end of the range.
std::int32_t AnimatedSeed(const HostParamArray& params, Param seed, Param animate, int frameNumber) {
    const int frames = params.Checked(animate) ? frameNumber : 0;
    return static_cast<std::int32_t>(Wrapping(Truncate(params.Slider(seed))) + Wrapping(frames));
}

}  // namespace kornavale
