#pragma once

namespace kornavale {

// Slot 2k holds the frame k + 1 before the current one, slot 2k + 1 the frame k + 1 after it.
inline constexpr int MOST_NEIGHBOURS = 10;

// What the temporal denoise did on a frame, or why it did nothing.
enum class TemporalStatus {
    Active = 0,
    DenoiseOff = 1,
    StrengthZero = 3,
    // The four reasons that a host adapter can give for fetching no neighbours.
    BelowFullResolution = 4,
    DraftRender = 5,
    Thumbnail = 6,
    SoftwarePath = 7,
    NoNeighbours = 8,
    OutOfMemory = 9,
    DuplicateFrames = 10,
};

struct TemporalReport {
    TemporalStatus status = TemporalStatus::DenoiseOff;
    int kept = 0;         // neighbours used
    float noiseMean = 1;  // frames averaged for each pixel, measured only for the Temporal Status view
};

}  // namespace kornavale
