// Where the on-image controls lie in the viewer's canonical coordinates, and what dragging them sets.
#pragma once

#include <memory>
#include <optional>

#include "chain/render_settings.h"
#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// Nothing while "Use Skin Picker" is off.
std::optional<CanonicalPoint> ShownSamplePoint(Effect instance, double time);

void SetSamplePointFromPen(Effect instance, double time, CanonicalPoint pen);

// The vectorscope as a white-balance control.
class BalanceWheel {
public:
    // Null unless the picture shows a vectorscope that can serve as one.
    static std::unique_ptr<BalanceWheel> Shown(Effect instance, double time);

    std::optional<CanonicalPoint> HandleCentre() const;
    bool BoxContains(CanonicalPoint pen) const;

    // Sets the Temperature and Tint that put a grey under the pen. Every solve starts from the balance that this wheel
    // was made with, so the way the pen took makes no difference.
    void DragTo(CanonicalPoint pen, ParamSet params) const;

private:
    CanonicalRect region_;
    RenderSettings settings_;
    Rect box_;
};

}  // namespace kornavale::ofx
