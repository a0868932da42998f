#pragma once

#include "diagnostics/banners.h"
#include "diagnostics/exposure_curve.h"
#include "diagnostics/stock_curves.h"

namespace kornavale {

// Every layout and line of text of one frame, so that pixel code only looks up. What is not shown has no area.
struct OverlayPlan {
    ExposurePlot exposurePlot;
    float skinHue = 0;
    StockPlot stockPlot;

    Panel key;  // of a module's map, whose own pass paints it
    Panel view;
    Panel status;
    Panel warning;

    Plate pickerLabel;
    Plate hint;
    Plate badge;
};

}  // namespace kornavale
