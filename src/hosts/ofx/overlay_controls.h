// Where the on-image controls lie in the viewer's canonical coordinates, and what dragging them sets.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "chain/render_settings.h"
#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// Nothing while "Use Skin Picker" is off.
std::optional<CanonicalPoint> ShownSamplePoint(Effect instance, double time);

void SetSamplePointFromPen(Effect instance, double time, CanonicalPoint pen);

// Canonical coordinates against the pixels of the frame that a render at one scale draws, from its top left. They
// differ on footage whose pixels are not square.
class FramePixels {
public:
    // Nothing without a Source frame. A scale or aspect ratio that makes no sense counts as 1.
    static std::optional<FramePixels> Of(Effect instance, double time, std::array<double, 2> renderScale);

    FrameSize Size() const;
    PixelPoint InFrame(CanonicalPoint point) const;
    CanonicalPoint InViewer(PixelPoint pixel) const;

private:
    CanonicalRect region_;
    double acrossPerUnit_ = 1;
    double downPerUnit_ = 1;
};

// The vectorscope as a white-balance control.
class BalanceWheel {
public:
    // Null unless the picture that the render draws at this scale shows a vectorscope that can serve as one.
    static std::unique_ptr<BalanceWheel> Shown(Effect instance, double time, std::array<double, 2> renderScale);

    std::optional<CanonicalPoint> HandleCentre() const;
    bool BoxContains(CanonicalPoint pen) const;

    // Sets the Temperature and Tint that put a grey under the pen. Every solve starts from the balance that this wheel
    // was made with, so the way the pen took makes no difference.
    void DragTo(CanonicalPoint pen, ParamSet params) const;

private:
    explicit BalanceWheel(FramePixels pixels) : pixels_(pixels) {}

    FramePixels pixels_;
    RenderSettings settings_;
    Rect box_;
};

}  // namespace kornavale::ofx
