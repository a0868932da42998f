// What the "Show" control and the scopes ask to have drawn, resolved against the modules that are on.
#pragma once

#include <optional>

#include "diagnostics/overlay_image.h"

namespace kornavale {

class HostParamArray;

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

// Why a request cannot be honoured.
enum class DiagReason {
    None,
    ModuleOff,
    Busy,
    AmountZero,
    SetVectorscope,
    LogOutput,
    NoDecode,
    FilmLookOff,
    FilterOff,
    SilverStock
};

// What the badge at the top of the frame names.
enum class DiagBannerId {
    None,
    Curve,
    Stops,
    Skin,
    Halation,
    Edges,
    Glow,
    Cloud,
    Noise,
    Stock,
    Temporal,
    Scope,
    Range,
    Picker,
    Wheel
};

struct DiagStatus {
    DiagBannerId topic = DiagBannerId::None;
    DiagReason reason = DiagReason::None;
};

// Why the balance wheel cannot be used.
enum class WheelHint { None, NotShown, BalanceOff };

// In the order of the "Scope" control.
enum class ScopeMode { Off, Parade, Waveform, Vectorscope, Histogram };

// What the host declares the source's colour to be.
enum class HostColourKind { Unknown, SceneReferred, DisplayReferred };

// Which ends of the chain contradict the host.
struct ColourMismatch {
    bool input = false;
    bool output = false;
    HostColourKind host = HostColourKind::Unknown;

    constexpr int Count() const { return int{input} + int{output}; }
};

struct ShowParams {
    bool exposureViewOn = false;
    bool skinViewOn = false;
    bool preFilmDiag = false;
    DiagCode diagCode = DiagCode::None;
    bool clipCheckOn = false;
    bool cameraRangeCheckOn = false;
    float skinHueWidth = 0;  // a share of the hue circle

    ScopeMode scope = ScopeMode::Off;
    BoxPosition scopePositionChoice = BoxPosition::BottomRight;
    bool showToneCurves = false;
    bool useSkinPicker = false;
    bool handleIsWheel = false;

    DiagStatus status;
    WheelHint wheelHint = WheelHint::None;
    ColourMismatch mismatch;

    constexpr bool WantsBox() const { return scope != ScopeMode::Off || showToneCurves; }
    // A scope or the tone curves sit in a box beside the picture; every other view takes the picture over.
    constexpr bool CoversPicture() const {
        return exposureViewOn || skinViewOn || preFilmDiag || (diagCode != DiagCode::None && diagCode != DiagCode::Box);
    }
    constexpr bool HasView() const { return CoversPicture() || diagCode == DiagCode::Box; }
};

// For each view of a module, what keeps it from being shown.
struct ShowObstacles {
    DiagReason halation, adjacency, glow, dyeClouds, noise, stockCurves;
    bool logOutput, noDecode, balanceOff;
};

ShowParams ResolveShow(const HostParamArray& params, const ShowObstacles& obstacles);

// Nothing when no box may be drawn.
std::optional<BoxPosition> ResolveScopePosition(const ShowParams& show);

// Compares what the host declares with what the chain takes in and puts out. A mismatch takes the scopes down.
void CheckHostColourKind(ShowParams& show, HostColourKind host, bool displayInput, bool displayOutput);

DiagBannerId SelectDiagBanner(const ShowParams& show);

}  // namespace kornavale
