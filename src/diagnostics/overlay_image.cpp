/*
 * Finds the place of the scope's box: sized from the frame's width, set in its corner, then pushed
 * down past plates at the top. No box is returned when it would be too small or would not fit.
 */
#include "diagnostics/overlay_image.h"

namespace kornavale {

std::optional<Rect> ScopeBoxLayout(FrameSize frame, BoxPosition position, std::span<const Rect> platesAtTop) {
    constexpr float SHARE_OF_WIDTH = 0.468f;
    constexpr int WIDEST_BADGE_DOTS = 89, NARROWEST_BOX_DOTS = 40;
    const int margin = OverlayMargin(frame);
    const int width = static_cast<int>(SHARE_OF_WIDTH * static_cast<float>(frame.width));
    // A frame 1920 wide gives a box of 898 x 505.
    const int height = width * 9 / 16;
    if (width < NARROWEST_BOX_DOTS * BoxDotSize(frame) + SMALLEST_PLOT) return std::nullopt;

    const bool atLeft = position == BoxPosition::BottomLeft || position == BoxPosition::TopLeft;
    const int left = atLeft ? margin : frame.width - margin - width;
    int top = IsAtTop(position) ? margin : frame.height - margin - height;

    // A margin below whatever it would meet, as from the frame's edge.
    const auto standBelow = [&](Rect plate) {
        const bool meets = !plate.IsEmpty() && left < plate.right && left + width > plate.left;
        // Only boxes at the top move. Taking the maximum makes the order of the plates irrelevant.
        if (IsAtTop(position) && meets) top = std::max(top, plate.bottom + margin);
    };
    const int badgeWidth = WIDEST_BADGE_DOTS * BannerDotSize(frame);
    const int badgeLeft = (frame.width - badgeWidth) / 2;
    // Room is kept for the widest badge whatever is showing, so the box does not shift with the
    // badge's text.
    standBelow({badgeLeft, 0, badgeLeft + badgeWidth, BADGE_BOTTOM_DOTS * BannerDotSize(frame)});
    for (const Rect plate : platesAtTop) standBelow(plate);
    // The first test catches a box at the bottom of a low frame, the second one that was pushed
    // too far down.
    if (top < margin || top + height > frame.height - margin) return std::nullopt;
    return Rect{left, top, left + width, top + height};
}

}  // namespace kornavale
