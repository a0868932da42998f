// What the analyses measure of a frame, for the overlays to show. None of it changes the picture.
#pragma once

#include <cstdint>

#include "colour/balance.h"
#include "diagnostics/overlay_image.h"

namespace kornavale {

struct RangeCounts {
    int over = 0;  // sampled pixels whose decoded values leave 0..1
    int sampled = 0;
};

struct WhiteBalanceReading {
    bool valid = false;
    float redOverGreen = 1;  // of the estimated neutral
    float blueOverGreen = 1;
    WhiteBalance correction;
};

enum class CorrectionKind { NoSkin, Solved, PrintOff, NoFit, NotUniform, OutOfRange };

// The settings to type in, in printer points.
struct PrinterLightsProposal {
    CorrectionKind kind = CorrectionKind::NoSkin;
    float red = 0;
    float blue = 0;
};

struct SkinReadout {
    PrinterLightsProposal lights;
    bool exposureValid = false;
    bool colourValid = false;
    float exposure = 0;      // stops from mid grey
    Rgb<float> colour = {};  // what the picker read, as light in the working gamut
};

// The square of cells that the picker reads around the Sample Point.
struct PickerGridShape {
    int step = 1;  // pixels from cell to cell
    int half = 0;  // cells on either side of the centre

    constexpr int Side() const { return 2 * half + 1; }
};

constexpr PickerGridShape PickerGridShapeOf(FrameSize frame) {
    constexpr int CELLS_ALONG_LONG_SIDE = 128;
    const int step = std::max(1, frame.LongSide() / CELLS_ALONG_LONG_SIDE);
    return {step, frame.LongSide() / 2 / step};
}

struct PickerRing {
    int x = 0;
    int y = 0;
    int radius = 0;  // 0 without a picker
    bool hasMessage = false;
    CorrectionKind message = CorrectionKind::NoSkin;
    // One bit for each grid cell, row by row and lowest bit first. Null when no dots are shown.
    const std::uint32_t* skinMask = nullptr;

    // Of the crosshair's arms, beside their middle line.
    constexpr int HalfStroke() const { return radius / 10; }
};

// For kernels, the pointers in here are device addresses.
struct FrameReadings {
    RangeCounts range;
    WhiteBalanceReading whiteBalance;
    SkinReadout skin;
    PickerRing picker;
    OverlayImageView scopeBox;
    OverlayImageView curvesBox;
};

}  // namespace kornavale
