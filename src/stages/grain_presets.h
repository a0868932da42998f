// The grain of each stock, as it looks on the negative and after printing.
#pragma once

#include "stages/film_format.h"
#include "stages/grain.h"

namespace kornavale {

struct StockGrain {
    GrainCharacter negative, printed;
};

// In the order of GrainProfile, after Manual.
// clang-format off
inline constexpr StockGrain PG_PRESETS[] = {
    // amplitude, size, {shadows, midtones, highlights}, fine, coarse, warmth, softness
    {{1.1895f, 1,     {1.3f,  0.7f,  0.53f}, 1,    0.3f,     0.22f, 0},       // 500T
     {1.747f,  1.25f, {0.39f, 0.65f, 0.36f}, 1,    0,        0.22f, 0}},
    {{1.0895f, 0.9f,  {1.15f, 0.7f,  0.3f},  1,    0.18f,    0.1f,  0},       // 250D
     {1.5523f, 1.17f, {0.28f, 0.6f,  0.46f}, 1,    0.1f,     0.1f,  0}},
    {{1.0273f, 0.9f,  {1.25f, 0.95f, 0.55f}, 1,    0.22f,    0.18f, 0},       // 200T
     {1,       1.14f, {0.5f,  0.95f, 0.62f}, 1,    0.15f,    0.18f, 0}},
    {{1.2977f, 1.1f,  {1.1f,  0.78f, 0.35f}, 1,    0.35f,    -0.1f, 0},       // Sempra 500T
     {1.305f,  1.25f, {0.35f, 0.68f, 0.39f}, 1,    0.15f,    -0.1f, 0}},
    {{1.1332f, 1,     {0.34f, 0.65f, 0.42f}, 1.1f, 0.1f,     0.13f, 0.05f},   // 2383 Print
     {1.1332f, 1,     {0.34f, 0.65f, 0.42f}, 1.1f, 0.1f,     0.13f, 0.05f}},
    {{0.7708f, 0.85f, {0.81f, 0.7f,  0.75f}, 1,    0.2f,     0.16f, 0},       // 50D
     {1.05f,   1,     {1,     0.7f,  0.3f},  1,    0.13333f, 0.3f,  0}},
    {{1.4451f, 0.85f, {1.3f,  0.7f,  0.53f}, 1,    0.3f,     0,     0},       // Noir 5222
     {2.1224f, 1.17f, {0.39f, 0.65f, 0.36f}, 1,    0.25f,    0,     0}},
    {{1.0322f, 0.85f, {1.3f,  0.7f,  0.53f}, 1,    0.3f,     0,     0},       // Noir 5231
     {1.516f,  1.05f, {0.39f, 0.65f, 0.36f}, 1,    0.25f,    0,     0}},
};
// clang-format on
static_assert(std::size(PG_PRESETS) == GRAIN_PROFILE_COUNT - 1,
              "PG_PRESETS needs a row for every GrainProfile but Manual");

}  // namespace kornavale
