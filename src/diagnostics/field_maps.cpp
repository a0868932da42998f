/*
 * Builds the keys to the adjacency and dye-cloud views. Swatches for field values come from the
 * functions that paint those views, so they follow a change to the mapping, while the captions are
 * fixed text.
 */
#include "diagnostics/field_maps.h"

namespace kornavale {
namespace {

// The longest captions in both keys, such as "SCALED 80" and "G MAGENTA", have nine characters.
constexpr int KEY_CHARACTERS = 9;

}  // namespace

Panel PlanAdjacencyKey(FrameSize frame, const WorkingSpacePlan& ws) {
    const Rgb<float> caption = OverlayGrey(0.06f, ws);
    // The row count must match the number of Add calls below.
    Panel panel = KeyStrip(frame, KEY_CHARACTERS, 8, ws);
    // Written out by hand, so it has to change along with ADJACENCY_MAP_GAIN.
    panel.Add({.text = "SCALED 80", .swatch = caption});
    // In DaVinci Intermediate 0.007 gives 0.007 * 80 + 0.336 = 0.896, while -0.007 goes below zero
    // and is clamped to black.
    panel.Add({.text = "OVER +5", .swatch = AdjacencyMapGrey(0.007f, ws)});
    panel.Add({.text = "+1 TO +5", .swatch = AdjacencyMapGrey(0.003f, ws)});
    panel.Add({.text = "-1 TO +1", .swatch = AdjacencyMapGrey(0.0f, ws)});
    panel.Add({.text = "-5 TO -1", .swatch = AdjacencyMapGrey(-0.003f, ws)});
    panel.Add({.text = "UNDER -5", .swatch = AdjacencyMapGrey(-0.007f, ws)});
    panel.Add({.text = ".001 CODE", .swatch = caption});
    panel.Add({.text = "GATE OFF", .swatch = Grey(ws.midGray * GATE_OFF_DIMMING)});
    return panel;
}

Panel PlanDyeCloudKey(FrameSize frame, const WorkingSpacePlan& ws) {
    Panel panel = KeyStrip(frame, KEY_CHARACTERS, 6, ws);
    const auto add = [&](const char* text, Rgb<float> field) {
        // The field's -1, 0 and 1 become 0, 0.5 and 1, so "R CYAN" shows as {1, 0.5, 0.5}.
        panel.Add({.text = text, .swatch = PaintDyeClouds(field)});
    };
    add("R CYAN", {1, 0, 0});
    add("G MAGENTA", {0, 1, 0});
    add("B YELLOW", {0, 0, 1});
    add("HI IS +1", {1, 1, 1});
    add("MID IS 0", {0, 0, 0});
    add("LOW IS -1", {-1, -1, -1});
    return panel;
}

}  // namespace kornavale
