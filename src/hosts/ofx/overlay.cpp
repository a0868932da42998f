/*
 * Draws the balance wheel handle and the sample point over the host's viewer and lets the pen drag
 * them. The host enters through OverlayInteractEntry, and Answer builds a short-lived Interact for
 * the action at hand. What has to last from pen down to pen up lives in the one shared drag state,
 * which remembers the viewer that owns it and holds the undo block open. Pen motion and pen up
 * therefore do nothing in a viewer that does not own the drag.
 */
#include "hosts/ofx/overlay.h"

#include <cmath>
#include <string_view>

#include "base/immortal.h"
#include "hosts/ofx/host.h"
#include "hosts/ofx/overlay_controls.h"
#include "hosts/ofx/overlay_painter.h"

namespace kornavale::ofx {
namespace {

// Measured on the screen: at a pixel scale of 2 the reach is 22 canonical units to either side.
constexpr double POINT_REACH_PIXELS = 11;
// The host redraws the overlay when one of these changes, even if the change came from its own
// panel.
constexpr Param REDRAWN_FOR[] = {Param::SamplePoint, Param::UseSkinPicker, Param::Temperature, Param::Tint,
                                 Param::Output};

// All that a drag sets is one step of the undo history.
struct InteractDragState {
    // The label tests the member, as the argument has been moved from by then. Members are
    // initialised in the order of their declaration, so wheel must stay declared before undoBlock.
    InteractDragState(InteractHandle interact, ParamSet params, std::unique_ptr<BalanceWheel> draggedWheel)
        : owner(interact),
          wheel(std::move(draggedWheel)),
          undoBlock(params, wheel ? "Kornavale Balance Wheel" : "Kornavale Sample Point") {}

    InteractHandle owner;
    std::unique_ptr<BalanceWheel> wheel;  // as it was at pen down; null when the point is dragged
    // Destroying the state closes the block, which is how the end of a drag completes the undo
    // step.
    UndoBlock undoBlock;
};

// There is one pen, so one drag in the process.
std::optional<InteractDragState>& CurrentDrag() { return Immortal<std::optional<InteractDragState>>(); }

// One action on one viewer's controls.
class Interact {
public:
    Interact(InteractHandle handle, Effect effect, PropertySet inArgs)
        : handle_(handle), effect_(effect), inArgs_(inArgs), time_(inArgs.Get(property::TIME).value_or(0)) {}

    bool Draw() const {
        if (!inArgs_) return false;
        OverlayScene scene = {ScreenPixel()};
        const std::unique_ptr<BalanceWheel> wheel = BalanceWheel::Shown(effect_, time_, RenderScale());
        if (const std::optional<CanonicalPoint> centre = wheel ? wheel->HandleCentre() : std::nullopt) {
            // The second value says whether this viewer is dragging the wheel right now.
            scene.wheel = {*centre, OwnsDrag() && CurrentDrag()->wheel};
        }
        if (const std::optional<CanonicalPoint> point = ShownSamplePoint(effect_, time_)) {
            scene.samplePoint = {*point, OwnsDrag() && !CurrentDrag()->wheel};
        }
        // With nothing to show, or when painting fails, the answer is false and the action is left
        // to the host.
        return (scene.wheel || scene.samplePoint) && PaintOverlay(scene);
    }

    bool PenDown() const {
        const std::optional<CanonicalPoint> pen = Pen();
        if (!pen || !effect_.Params()) return false;
        std::unique_ptr<BalanceWheel> wheel;
        // The sample point is tried first, so it wins where it lies over the wheel's box. The
        // wheel then stays null, which marks a drag of the point.
        if (!IsOnSamplePoint(*pen)) {
            wheel = BalanceWheel::Shown(effect_, time_, RenderScale());
            if (!wheel || !wheel->BoxContains(*pen)) return false;
        }
        // Emplace destroys the old state before it builds the new one, so two undo blocks are
        // never open at once.
        CurrentDrag().emplace(handle_, effect_.Params(), std::move(wheel));  // ends an earlier drag first
        // Applies the position at once, so a click without any movement already sets a value.
        return PenMotion();
    }

    bool PenMotion() const {
        const std::optional<CanonicalPoint> pen = Pen();
        if (!pen || !OwnsDrag()) return false;
        // This is the wheel from pen down, so the values set during the drag do not alter the
        // wheel it is measured against.
        if (const BalanceWheel* wheel = CurrentDrag()->wheel.get()) {
            wheel->DragTo(*pen, effect_.Params());
        } else {
            SetSamplePointFromPen(effect_, time_, *pen);
        }
        Redraw();
        return true;
    }

    bool PenUp() const {
        if (!EndDrag()) return false;
        Redraw();
        return true;
    }

    // False when the drag belongs to another viewer, which then goes on undisturbed.
    bool EndDrag() const {
        if (!OwnsDrag()) return false;
        CurrentDrag().reset();
        return true;
    }

private:
    bool OwnsDrag() const { return CurrentDrag() && CurrentDrag()->owner == handle_; }
    // The pointer is not tested here, as OverlayInteractEntry turns calls away when the suite is
    // missing.
    void Redraw() const { Host().interacts.load()->interactRedraw(handle_); }

    std::optional<CanonicalPoint> Pen() const {
        const auto position = inArgs_.Get(property::PEN_POSITION);
        // One test covers both coordinates: a sum with an infinity or a NaN in it is never finite.
        if (!position || !std::isfinite((*position)[0] + (*position)[1])) return std::nullopt;
        return CanonicalPoint{(*position)[0], (*position)[1]};
    }

    // Of the picture in the viewer, which may be a proxy.
    std::array<double, 2> RenderScale() const {
        return inArgs_.Get(property::RENDER_SCALE).value_or(std::array{1.0, 1.0});
    }

    CanonicalPoint ScreenPixel() const {
        const auto [width, height] = inArgs_.Get(property::PIXEL_SCALE).value_or(std::array{1.0, 1.0});
        // If either size is zero, negative or NaN, both fall back to 1, so the reach around the
        // point cannot shrink to nothing.
        return width > 0 && height > 0 ? CanonicalPoint{width, height} : CanonicalPoint{1, 1};
    }

    // The area is a square on the screen, not a circle, and its edges count as inside.
    bool IsOnSamplePoint(CanonicalPoint pen) const {
        const std::optional<CanonicalPoint> point = ShownSamplePoint(effect_, time_);
        const CanonicalPoint pixel = ScreenPixel();
        return point && std::abs(pen.x - point->x) <= POINT_REACH_PIXELS * pixel.x &&
               std::abs(pen.y - point->y) <= POINT_REACH_PIXELS * pixel.y;
    }

    const InteractHandle handle_;
    const Effect effect_;
    const PropertySet inArgs_;
    const double time_;
};

// False leaves the action to the host.
bool Answer(std::string_view action, InteractHandle handle, PropertySet inArgs) {
    // Answered first, as describing concerns no particular effect instance and needs none of the
    // lookups below.
    if (action == "OfxActionDescribe") return true;
    PropertyHandle propertyHandle = nullptr;
    if (Host().interacts.load()->interactGetPropertySet(handle, &propertyHandle) != OfxStatus::Ok) return false;
    const PropertySet properties(propertyHandle);
    const void* effect = properties.Get(property::EFFECT_INSTANCE);
    // Without an effect there are no parameters to show or to set.
    if (!effect) return false;

    const Interact interact(handle, Effect(effect), inArgs);
    if (action == "OfxInteractActionDraw") return interact.Draw();
    if (action == "OfxInteractActionPenDown") return interact.PenDown();
    if (action == "OfxInteractActionPenMotion") return interact.PenMotion();
    if (action == "OfxInteractActionPenUp") return interact.PenUp();
    if (action == "OfxActionCreateInstance") {
        // The names form a list, so each one needs its own index.
        int index = 0;
        for (const Param param : REDRAWN_FOR) properties.Set(property::SLAVE_TO_PARAM, RowOf(param).id, index++);
        return true;
    }
    if (action != "OfxActionDestroyInstance") return false;
    // A viewer may close in the middle of a drag. Ending it here closes the undo block, which
    // would otherwise stay open until the next pen down.
    interact.EndDrag();
    return true;
}

}  // namespace

// Exceptions must not reach the host, so any of them leaves the action to the host. The suites are
// tested on entry because the code behind this dereferences them.
OfxStatus OverlayInteractEntry(const char* action, const void* interact, PropertyHandle inArgs, PropertyHandle) try {
    if (!action || !interact || !IsConnected() || !Host().interacts) return OfxStatus::ReplyDefault;
    const auto handle = static_cast<InteractHandle>(const_cast<void*>(interact));
    return Answer(action, handle, PropertySet(inArgs)) ? OfxStatus::Ok : OfxStatus::ReplyDefault;
} catch (...) {
    return OfxStatus::ReplyDefault;
}

}  // namespace kornavale::ofx
