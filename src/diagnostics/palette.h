// The colours of everything that is drawn over the picture, as light.
#pragma once

#include <cstdint>

#include "colour/chroma.h"

namespace kornavale {

inline constexpr float OVERLAY_HALO = 0.0008f;
inline constexpr float OVERLAY_FLOOR = 0.0014f;
inline constexpr float OVERLAY_RULE = 0.6994f;
inline constexpr float OVERLAY_LIGHT = 0.8933f;

inline constexpr int PALETTE_HUES = 24;
inline constexpr int PALETTE_HUE_LEVELS = 8;
inline constexpr int PALETTE_PRIMARY_LEVELS = 3;

enum PaletteIndex : std::uint8_t {
    PALETTE_TRANSPARENT = 0,
    PALETTE_DIM = 1,  // in a box it darkens the frame; elsewhere it is the floor level
    PALETTE_HALO = 2,
    PALETTE_RULE = 3,
    PALETTE_MARK = 4,
    PALETTE_TEXT = 5,
    PALETTE_PALE_RED = 6,  // green and blue follow
    PALETTE_FIRST_HUE = 9,
    PALETTE_FIRST_PRIMARY = 201,
    PALETTE_LABEL = 222,
    PALETTE_FAINT = 223,
    PALETTE_MEDIUM = 224,
    // The edges of dots: at two thirds, and in the next entry at one third.
    PALETTE_TEXT_EDGE = 225,
    PALETTE_LABEL_EDGE = 227,
    PALETTE_RULE_EDGE = 229,
    PALETTE_FAINT_EDGE = 231,
    PALETTE_DIRECT = 255,  // the dimmed frame, plus the pixel's own colour
};

// Levels count from 1. Channels are bits: 1 red, 2 green, 4 blue.
constexpr int HueEntry(int hue, int level) { return PALETTE_FIRST_HUE + hue * PALETTE_HUE_LEVELS + level - 1; }
constexpr int PrimaryEntry(int channels, int level) {
    return PALETTE_FIRST_PRIMARY + (channels - 1) * PALETTE_PRIMARY_LEVELS + level - 1;
}

// A hue points along (Cb, Cr) = (HueCosine, HueSine).
constexpr float HueCosine(int hue) {
    constexpr std::array<float, 7> FIRST_QUARTER = {1, 0.96592583f, 0.8660254f, 0.70710678f, 0.5f, 0.25881905f, 0};
    const int away = std::min(hue, PALETTE_HUES - hue);
    return away <= PALETTE_HUES / 4 ? FIRST_QUARTER[away] : -FIRST_QUARTER[PALETTE_HUES / 2 - away];
}
constexpr float HueSine(int hue) { return HueCosine((hue + PALETTE_HUES * 3 / 4) % PALETTE_HUES); }

// The hue nearest to a chroma.
constexpr int ScopeHueIndex(float cb, float cr) {
    const auto along = [&](int hue) { return cb * HueCosine(hue) + cr * HueSine(hue); };
    int nearest = 0;
    for (int hue = 1; hue < PALETTE_HUES; ++hue) {
        if (along(hue) > along(nearest)) nearest = hue;
    }
    return nearest;
}

constexpr Rgb<float> HueColour(int hue, int level) {
    const auto [red, green, blue] = ColourDifferences({HueCosine(hue), HueSine(hue)});
    const float gain = (OVERLAY_LIGHT - OVERLAY_RULE) / (std::max({red, green, blue}) - std::min({red, green, blue}));
    const auto channel = [&](float overLuma) {
        return (OVERLAY_RULE + gain * overLuma) * static_cast<float>(level) / PALETTE_HUE_LEVELS;
    };
    return {channel(red), channel(green), channel(blue)};
}

constexpr Rgb<float> PrimaryColour(int channels, int level) {
    const float base = OVERLAY_RULE * static_cast<float>(level) / PALETTE_PRIMARY_LEVELS;
    const auto channel = [&](int bit) { return (channels & bit) != 0 ? base + (OVERLAY_LIGHT - OVERLAY_RULE) : base; };
    return {channel(1), channel(2), channel(4)};
}

constexpr std::array<Rgb<float>, 256> MakeOverlayPalette() {
    std::array<Rgb<float>, 256> palette = {};
    const auto setGrey = [&](int index, float level) { palette[index] = {level, level, level}; };
    const auto setWithEdges = [&](int index, int edge, float level) {
        setGrey(index, level);
        setGrey(edge, OVERLAY_FLOOR + (level - OVERLAY_FLOOR) * 2 / 3);
        setGrey(edge + 1, OVERLAY_FLOOR + (level - OVERLAY_FLOOR) / 3);
    };
    for (int index = 0; index <= PALETTE_DIRECT; ++index) setGrey(index, OVERLAY_FLOOR);
    setGrey(PALETTE_HALO, OVERLAY_HALO);
    setGrey(PALETTE_MARK, OVERLAY_LIGHT);
    setGrey(PALETTE_MEDIUM, 0.50356805f);
    setWithEdges(PALETTE_TEXT, PALETTE_TEXT_EDGE, OVERLAY_LIGHT);
    setWithEdges(PALETTE_LABEL, PALETTE_LABEL_EDGE, 0.553846f);
    setWithEdges(PALETTE_RULE, PALETTE_RULE_EDGE, OVERLAY_RULE);
    setWithEdges(PALETTE_FAINT, PALETTE_FAINT_EDGE, OVERLAY_RULE / 2);
    for (int channel = 0; channel < 3; ++channel) {
        palette[PALETTE_PALE_RED + channel] = PrimaryColour(1 << channel, PALETTE_PRIMARY_LEVELS);
    }
    for (int level = 1; level <= PALETTE_HUE_LEVELS; ++level) {
        for (int hue = 0; hue < PALETTE_HUES; ++hue) palette[HueEntry(hue, level)] = HueColour(hue, level);
    }
    for (int level = 1; level <= PALETTE_PRIMARY_LEVELS; ++level) {
        for (int bits = 1; bits <= 7; ++bits) palette[PrimaryEntry(bits, level)] = PrimaryColour(bits, level);
    }
    return palette;
}

KORNAVALE_TABLE std::array<Rgb<float>, 256> OverlayPalette = MakeOverlayPalette();

// A dot's coverage in thirds, 0..3: the palette has no finer steps.
constexpr int CoverageThirds(int coverage) { return (coverage >= 2) + (coverage >= 6) + (coverage >= 12); }

KORNAVALE_PIXEL_BEGIN

// Overlays are painted before the output transform, as code values.
template <class T>
KORNAVALE_PIXEL T OverlayCode(const T& light, const WorkingSpacePlan& ws) {
    constexpr float DARKEST_OVERLAY = 1e-7f;
    return WsLinearToLog(Max(light, DARKEST_OVERLAY), ws);
}

KORNAVALE_PIXEL Rgb<float> OverlayGrey(float light, const WorkingSpacePlan& ws) { return Grey(OverlayCode(light, ws)); }

KORNAVALE_PIXEL_END
}  // namespace kornavale
