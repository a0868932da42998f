// The balance wheel: the vectorscope taken as a colour wheel, on which a point's place is the white balance.
// Points are in frame pixels from the top left.
#pragma once

#include <optional>

#include "chain/render_settings.h"

namespace kornavale {

HandleState ReadHandle(const HostParamArray& params, WhiteBalance sliders);

// Where the handle is the wheel and has been moved onto its disc, gives the frame the balance that it points at.
// The disc is that of a UHD frame, so one place means one balance at every render size.
void ResolveWheel(RenderSettings& settings);

// The inverse: where the handle belongs for this balance. Nothing for an empty frame.
std::optional<PixelPoint> BalanceToWheelPosition(const PixelSettings& settings, WhiteBalance balance, FrameSize frame);

// These three are for dragging on the vectorscope that the finalised settings show, and give nothing without one.
std::optional<Rect> WheelBox(const PixelSettings& settings);
std::optional<PixelPoint> WheelHandlePixel(const PixelSettings& settings);
// The search starts from the settings' balance.
std::optional<WhiteBalance> WheelDragToBalance(const PixelSettings& settings, PixelPoint pointer);

}  // namespace kornavale
