#pragma once

namespace kornavale {

struct DirtLook {
    float amount;  // scales the chance that a cell holds a light speck
    float size;
    float opacity;
    float darkShare;  // the same for dark specks
    float tint;
};

// By item of "Dirt Preset".
inline constexpr DirtLook PD_PRESETS[] = {
    {0, 2, 0.95f, 0, 0},                    // Manual: the sliders stand in for this row
    {0.004f, 1.5f, 1, 0.002f, 0},           // Clean Negative
    {0.012f, 1.75f, 0.95f, 0.007f, 0.18f},  // Fresh 35mm Print
    {0.028f, 2, 0.8f, 0.016f, 0.25f},       // Worn 35mm Print
    {0.05f, 2.75f, 0.55f, 0.03f, 0.4f},     // Archive 35mm
    {0.018f, 2, 0.75f, 0.013f, 0.15f},      // 16mm Documentary
    {0.065f, 2, 0.65f, 0.045f, 0.45f},      // Super 8
};

}  // namespace kornavale
