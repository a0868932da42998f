// Where the parts of a scope lie inside its box.
#pragma once

#include <optional>

#include "diagnostics/overlay_image.h"
#include "diagnostics/show.h"

namespace kornavale {

enum class BoxKind { Parade, Waveform, Vectorscope, Histogram, ToneCurves };

// In dots: a line of text, the row of numbers under a plot, and the ticks that those numbers stand beyond.
inline constexpr int TEXT_ROW = 9, LABEL_ROW = 15, LONG_TICK = 6;
// Along an axis with numbers, one at every 5 percent.
inline constexpr int TICKS = 20;

// But for the box itself, everything is in pixels from the box's top left.
struct ScopeLayout {
    BoxKind kind;
    Rect box;
    int scale;   // of the text's dots
    int pad;     // the frame's thickness
    int stroke;  // the width of curves
    Rect plot;

    bool statusOnOneLine = false;
    bool hasStatusStrip = false;
    bool hasLabelColumn = false;
    bool hasLabelRow = false;

    // The vectorscope.
    bool hasCounterRow = false;
    bool hasRingLabels = false;
    bool hasAllCounters = false;
    bool hasCorrection = false;
    int centreX = 0, centreY = 0, radius = 0;

    // Empty for the kinds without a trace.
    FrameSize TraceSize() const;
};

// Whether the six colour-bar targets stand apart on a vectorscope of this radius, each clear of the wheel marker's
// plate at the centre. Below that the disc has no reading to give.
bool DiscHoldsItsTargets(int radius, int scale);

// Nothing when the frame is too small for the box, or the box too small for its reading.
std::optional<ScopeLayout> LayOutScope(BoxKind kind, FrameSize frame, BoxPosition position,
                                       std::span<const Rect> platesAtTop = {});

// Below what else the frame shows at its top.
std::optional<ScopeLayout> LayOutScopeBeside(BoxKind kind, const ShowParams& show, FrameSize frame,
                                             BoxPosition position);

// Of the scope that the user has chosen, if any.
std::optional<ScopeLayout> LayOutShownScope(const ShowParams& show, FrameSize frame);

}  // namespace kornavale
