// Draws what a scope has counted. Each step has a file of its own.
#pragma once

#include "analysis/box_canvas.h"
#include "analysis/scope_state.h"

namespace kornavale {

// The planes of an OverlayImageView. It uses the state's trace up. The tone curves need nothing but a layout.
std::shared_ptr<const std::uint8_t> ScopeRenderer(ScopeState& state, const PixelSettings& settings);

// A text of the title strip, the counter row or an axis.
struct ScopeText {
    TextLine text;
    Rect place;
    bool bright = false;
    bool overPlot = false;
};

Rect TextPlace(BoxPoint corner, const TextLine& text, int scale);
std::vector<ScopeText> ScopeTexts(const ScopeState& state);

void TraceShading(BoxCanvas& canvas, ScopeState& state);

// Labels keep clear of the texts.
void DrawVectorscope(BoxCanvas& canvas, ScopeState& state, std::span<const ScopeText> texts);

// A count as a share of the largest, on a logarithmic scale of so many steps.
int LogSteps(int count, int largest, int steps);

}  // namespace kornavale
