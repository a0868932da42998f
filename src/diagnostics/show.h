// What the "Show" control and the scopes ask to have drawn, resolved against the modules that are on.
#pragma once

namespace kornavale {

// The module map or reading on screen.
enum class DiagCode {
    None = 0,
    HalationSources = 2,
    AdjacencyMap = 3,
    GlowSources = 4,
    DyeClouds = 5,
    NoiseReading = 12,
    StockCurves = 13,
    TemporalStatus = 14,
    Box = 15,  // no map, but a scope or the tone curves
};

struct ShowParams {
    bool exposureViewOn = false;
    bool skinViewOn = false;
    bool preFilmDiag = false;
    DiagCode diagCode = DiagCode::None;
    bool cameraRangeCheckOn = false;
};

}  // namespace kornavale
