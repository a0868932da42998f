// The filters of the "Diffusion Filter" control.
#pragma once

#include "base/rgb.h"

namespace kornavale {

struct GlowTint {
    float ratio;  // of red to blue, in the warmth of veil and shadows
    Rgb<float> core;
    Rgb<float> edge = core;
};

// The amount multiplies scatter, lift, contrast loss and skin softening.
struct DiffusionLook {
    float amount, scatter, glowSpread, lift, liftKnee, contrastLoss, veilFactor, skinSoften;
    GlowTint tint;
};

inline constexpr GlowTint WHITE_PM_TINT = {2.5f, {1.4413f, 0.9116f, 0.5765f}};
inline constexpr GlowTint HBM_TINT = {1.4f, {1.1512f, 0.973f, 0.8223f}};
inline constexpr GlowTint BLACK_SAT_TINT = {1.22f, {1.0878f, 0.9848f, 0.8916f}};
inline constexpr GlowTint GOLDEN_GLOW_TINT = {2.82f, {0.958f, 1.0703f, 0.4271f}};
inline constexpr GlowTint WARM_PM_TINT = {3.44f, {1.6454f, 0.8609f, 0.4777f}};
inline constexpr GlowTint GLIMMER_TINT = {2.56f, {1.4677f, 0.9041f, 0.574f}};

inline constexpr int DIFFUSION_OFF_ITEM = 0;
inline constexpr int DIFFUSION_MANUAL_ITEM = 9;

// By item.
// clang-format off
inline constexpr DiffusionLook DIFFUSION_LOOKS[] = {
    {},                                                                       // Off
    // Black PM 1/8
    {1, 0.001428f, 2.5f, 0.00091f, 1, 0, 0.03f, 0, {6, {0.3724f, 1.2206f, 0.6624f}, {3.4801f, 0.3637f, 0}}},
    // Black PM 1/4
    {2, 0.00324f, 2.5f, 0.00071f, 1, 0, 0.05f, 0, {6, {0.3413f, 1.2339f, 0.623f}, {3.3227f, 0.4052f, 0.0525f}}},
    // Black PM 1/2
    {2, 0.008012f, 2.5f, 0.00129f, 1, 0.05f, 0.08f, 0, {6, {0.5005f, 1.137f, 1.1137f}, {2.8444f, 0.5527f, 0}}},
    // Black PM 1
    {2, 0.019732f, 2.5f, 0.00253f, 1.2f, 0.1f, 0.08f, 0, {6, {0.5169f, 1.1238f, 1.1959f}, {2.5546f, 0.6388f, 0}}},
    // Black PM 2
    {2, 0.0411f, 2.5f, 0.00447f, 1.2f, 0.15f, 0.08f, 0, {6, {0.6331f, 1.093f, 1.1594f}, {2.2848f, 0.719f, 0}}},
    {1, 0.16516f, 0.7f, 0.025f, 1.5f, 0.1f, 0.12f, 0, WHITE_PM_TINT},         // White PM 1/4
    {1.5f, 0.26275f, 1, 0.045f, 1.5f, 0.2f, 0.18f, 0, WHITE_PM_TINT},         // White PM 1/2
    {1.1f, 0.15014f, 0.6f, 0, 1, 0.05f, 0.08f, 0, HBM_TINT},                  // HBM 1/4
    {},                                                                       // Manual
    {1, 0.0417f, 0.4f, 0, 1, 0, 0, 0.16f, BLACK_SAT_TINT},                    // Black Sat 1/4
    {1, 0.08174f, 0.5f, 0, 1, 0.04f, 0, 0.3f, BLACK_SAT_TINT},                // Black Sat 1/2
    {1, 0.15014f, 0.65f, 0, 1, 0.08f, 0, 0.45f, BLACK_SAT_TINT},              // Black Sat 1
    {1, 0.22021f, 0.85f, 0, 1, 0.12f, 0, 0.68f, BLACK_SAT_TINT},              // Black Sat 2
    {1, 0.06006f, 0.45f, 0, 1, 0, 0, 0.1f, GOLDEN_GLOW_TINT},                 // Golden Glow 1/8
    {1, 0.10009f, 0.6f, 0, 1, 0, 0, 0.12f, GOLDEN_GLOW_TINT},                 // Golden Glow 1/4
    {1, 0.15014f, 0.8f, 0, 1, 0, 0, 0.15f, GOLDEN_GLOW_TINT},                 // Golden Glow 1/2
    {1, 0.2102f, 1.05f, 0, 1, 0, 0, 0.18f, GOLDEN_GLOW_TINT},                 // Golden Glow 1
    {1, 0.29195f, 1.35f, 0, 1, 0, 0.02f, 0.22f, GOLDEN_GLOW_TINT},            // Golden Glow 2
    {1, 0.37252f, 1.65f, 0, 1, 0, 0.03f, 0.26f, GOLDEN_GLOW_TINT},            // Golden Glow 3
    {1, 0.45694f, 1.95f, 0, 1, 0, 0.04f, 0.3f, GOLDEN_GLOW_TINT},             // Golden Glow 4
    {1, 0.53701f, 2.3f, 0, 1, 0, 0.05f, 0.34f, GOLDEN_GLOW_TINT},             // Golden Glow 5
    {1, 0.011007f, 2.5f, 0.00119f, 1, 0, 0, 0, WARM_PM_TINT},                 // Warm PM 1/8
    {1, 0.019997f, 2.5f, 0.00168f, 1, 0, 0, 0, WARM_PM_TINT},                 // Warm PM 1/4
    {1, 0.060783f, 2.5f, 0.00236f, 1, 0, 0, 0, WARM_PM_TINT},                 // Warm PM 1/2
    {1, 0.096327f, 2.5f, 0.00332f, 1, 0, 0, 0, WARM_PM_TINT},                 // Warm PM 1
    {1, 0.131336f, 2.5f, 0.00466f, 1, 0, 0, 0, WARM_PM_TINT},                 // Warm PM 2
    {1, 0.008149f, 2.5f, 0.00118f, 1, 0, 0, 0, GLIMMER_TINT},                 // Glimmer 1/4
    {1, 0.015392f, 2.5f, 0.0012f, 1, 0, 0, 0, GLIMMER_TINT},                  // Glimmer 1/2
    {1, 0.026278f, 2.5f, 0.0012f, 1, 0, 0, 0, GLIMMER_TINT},                  // Glimmer 1
    {1, 0.034147f, 2.5f, 0.00122f, 1, 0, 0, 0, GLIMMER_TINT},                 // Glimmer 2
    {1, 0.059714f, 2.5f, 0.00141f, 1, 0, 0, 0, GLIMMER_TINT},                 // Glimmer 3
    {1, 0.095154f, 2.5f, 0.00176f, 1, 0, 0, 0, GLIMMER_TINT},                 // Glimmer 4
};
// clang-format on

}  // namespace kornavale
