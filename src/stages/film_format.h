// What several texture stages ask of the film: its gauge, the profile that goes with its stock, and its seeds.
#pragma once

#include <cstdint>

#include "params/host_param_array.h"

namespace kornavale {

enum class FilmGauge { Super35, Super16, Super8 };

// Picks a gauge's entry from values listed for 35mm, 16mm and 8mm.
constexpr float ByGauge(FilmGauge gauge, float super35, float super16, float super8) {
    return gauge == FilmGauge::Super8 ? super8 : gauge == FilmGauge::Super16 ? super16 : super35;
}

constexpr float GaugeFrameWidthMm(FilmGauge gauge) { return ByGauge(gauge, 24.92f, 12.35f, 5.79f); }

// A new profile goes at the end of its enum (for layers, just before Manual), with its rows at the end of the
// tables by that profile; if a control offers it, its item goes at the end of the control's list of items below.
enum class GrainProfile {
    Manual,
    Vesper500T,
    Meridian250D,
    Nocturne200T,
    Sempra500T,
    Print2383,
    Aurora50D,
    Noir5222,
    Noir5231
};  // the last two are reached only by matching
inline constexpr int GRAIN_PROFILE_COUNT = 9;
enum class SharpnessProfile { Manual, Vesper500T, Meridian250D, Nocturne200T, Sempra500T, Noir5222, Aurora50D };
inline constexpr int SHARPNESS_PROFILE_COUNT = 7;
// Shared by halation, adjacency and dye clouds.
enum class LayerProfile { GenericNegative, Vesper500T, Aurora50D, Meridian250D, Manual };
// The profiles that have a row in each module's table: all but Manual.
inline constexpr int STOCK_LAYER_PROFILES = static_cast<int>(LayerProfile::Manual);

// The profile that each item of a control picks, after "Match Stock". Saved projects hold the items, so an item keeps
// its profile for good, and a new one comes last whatever its profile's place.
inline constexpr GrainProfile GRAIN_STOCK_ITEMS[] = {
    GrainProfile::Manual,     GrainProfile::Vesper500T, GrainProfile::Meridian250D, GrainProfile::Nocturne200T,
    GrainProfile::Sempra500T, GrainProfile::Print2383,  GrainProfile::Aurora50D};
inline constexpr SharpnessProfile SHARPNESS_STOCK_ITEMS[] = {
    SharpnessProfile::Manual,       SharpnessProfile::Vesper500T, SharpnessProfile::Meridian250D,
    SharpnessProfile::Nocturne200T, SharpnessProfile::Sempra500T, SharpnessProfile::Noir5222,
    SharpnessProfile::Aurora50D};
// Of "Halation Stock", "Adjacency Stock" and "Dye Cloud Stock".
inline constexpr LayerProfile LAYER_STOCK_ITEMS[] = {LayerProfile::GenericNegative, LayerProfile::Vesper500T,
                                                     LayerProfile::Aurora50D, LayerProfile::Meridian250D,
                                                     LayerProfile::Manual};

// Whether a module's stock control is on "Match Stock".
bool MatchesStock(const HostParamArray& params, Param stockControl);

// The profile that the control names, or the one that goes with the negative.
GrainProfile ResolveGrainProfile(const HostParamArray& params);
SharpnessProfile ResolveSharpnessProfile(const HostParamArray& params);
LayerProfile ResolveLayerProfile(const HostParamArray& params, Param stockControl);

// The user's seed, plus the frame number when the module animates. It wraps around like the hashes it feeds.
std::int32_t AnimatedSeed(const HostParamArray& params, Param seed, Param animate, int frameNumber);

}  // namespace kornavale
