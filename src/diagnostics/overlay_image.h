// The byte image into which a scope or the tone curves are drawn once a frame, and where its box lies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/geometry.h"

namespace kornavale {

// In the order of the "Scope Position" control.
enum class BoxPosition { BottomRight, BottomLeft, TopRight, TopLeft };

constexpr bool IsAtTop(BoxPosition position) { return position >= BoxPosition::TopRight; }

// Where the tone curves go beside a scope.
constexpr BoxPosition CurvesPosition(BoxPosition scope) {
    return static_cast<BoxPosition>((static_cast<int>(scope) + 3) % 4);
}

// Overlays are laid out for a frame 2048 pixels wide. This is such a length at another width, rounded down.
constexpr int ScaledLength(int length, FrameSize frame) { return length * std::max(frame.width, 1) / 2048; }
constexpr int OverlayMargin(FrameSize frame) { return ScaledLength(8, frame); }
constexpr int BoxDotSize(FrameSize frame) { return std::max(2, ScaledLength(4, frame)); }

// The badge's dot size, and how many of its dots it reaches down.
constexpr int BannerDotSize(FrameSize frame) { return std::max(1, std::min(frame.width, frame.height) / 216); }
inline constexpr int BADGE_BOTTOM_DOTS = 16;

// In pixels, either way.
inline constexpr int SMALLEST_PLOT = 8;

// Nothing when the frame is too small for a box. A box at the top stands below the badge and below the plates given,
// which are drawn at the top as well.
std::optional<Rect> ScopeBoxLayout(FrameSize frame, BoxPosition position, std::span<const Rect> platesAtTop = {});

// Four planes as large as the box, one after the other: palette indices, then the red, green and blue light in
// 255ths of the pixels whose index is PALETTE_DIRECT.
struct OverlayImageView {
    static constexpr int PLANES = 4;

    const std::uint8_t* planes = nullptr;  // null without a box
    Rect box;

    constexpr std::size_t PlaneBytes() const { return static_cast<std::size_t>(box.Width()) * box.Height(); }
};

}  // namespace kornavale
