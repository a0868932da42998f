/*
 * Keeps the picture's one point, the skin percentages and the Temperature and Tint sliders
 * consistent after an edit. KeepSamplePointInStep reads which role the point has now and, by the
 * edited parameter, moves the point to match the sliders, writes the point into them, or does
 * both. Moves too small to matter are skipped, and the balance position comes from settings built
 * as a render would build them.
 */
#include "hosts/ae/sample_point.h"

#include <algorithm>
#include <cmath>

#include "analysis/balance_wheel.h"
#include "hosts/ae/frames.h"

namespace kornavale::ae {
namespace {

// The popup's items count from 1, hence the one added to the role.
constexpr int BALANCE_WHEEL_ITEM = static_cast<int>(HandleRole::BalanceWheel) + 1;

// Differences, in pixels and in percent, that are only rounding. Writing them back would feed the undo history.
constexpr double SAME_SKIN_PIXEL = 0.5;
constexpr double SAME_WHEEL_POSITION = 0.001;
constexpr double SAME_PERCENT = 1e-6;
// A point this near the wheel position of the balance was put there by us, and marks no skin.
constexpr double ALREADY_ON_WHEEL = 1;

double Apart(PixelPoint a, PixelPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

class SamplePoint {
public:
    SamplePoint(ParamList list, FrameSize layer) : list_(list), layer_(layer) {}

    bool IsWheel() const { return params_.Get(Param::Handle) == BALANCE_WHEEL_ITEM; }

    // On a 1920 by 1080 layer the point (960, 270) gives 50 and 25 percent. A point off the layer
    // is clamped to its edge.
    void StoreAsSkin() const {
        const double across = 100 * (list_.SamplePoint().x / layer_.width);
        const double down = 100 * (list_.SamplePoint().y / layer_.height);
        if (Apart({across, down}, {params_.Get(Param::SkinXPercent), params_.Get(Param::SkinYPercent)}) < SAME_PERCENT)
            return;
        params_.Set(Param::SkinXPercent, std::clamp(across, 0.0, 100.0));
        params_.Set(Param::SkinYPercent, std::clamp(down, 0.0, 100.0));
    }

    void MoveToSkin() const {
        const PixelPoint skin = {static_cast<float>(params_.Get(Param::SkinXPercent) / 100 * layer_.width),
                                 static_cast<float>(params_.Get(Param::SkinYPercent) / 100 * layer_.height)};
        if (Apart(list_.SamplePoint(), skin) >= SAME_SKIN_PIXEL) list_.SetSamplePoint(skin);
    }

    void MoveToBalance() const {
        const std::optional<PixelPoint> wheel = WheelPosition();
        if (wheel && Apart(list_.SamplePoint(), *wheel) > SAME_WHEEL_POSITION) list_.SetSamplePoint(*wheel);
    }

    void EnterWheel() const {
        const std::optional<PixelPoint> wheel = WheelPosition();
        if (wheel && Apart(list_.SamplePoint(), *wheel) <= ALREADY_ON_WHEEL) return;
        // The skin must be stored before the point moves, or its position would be lost. It is
        // stored even when the balance has no position on the wheel.
        StoreAsSkin();
        if (wheel) list_.SetSamplePoint(*wheel);
    }

    // The sliders take over the balance that the point has been giving the picture.
    void LeaveWheel() const {
        // Handle has already changed, so a copy is set back to the wheel to work out the balance
        // as it was. This has to precede MoveToSkin, which may overwrite the point.
        HostParamArray asBefore = list_.ReadAll();
        asBefore.Set(Param::Handle, BALANCE_WHEEL_ITEM);
        const RenderSettings settings = SettingsForLayer(asBefore, layer_);
        if (settings.handle.wheelMoved) {
            SetIfDifferent(Param::Temperature, settings.balance.whiteBalance.temperature);
            SetIfDifferent(Param::Tint, settings.balance.whiteBalance.tint);
        }
        MoveToSkin();
    }

private:
    std::optional<PixelPoint> WheelPosition() const {
        const RenderSettings settings = SettingsForLayer(list_.ReadAll(), layer_);
        return BalanceToWheelPosition(settings, settings.handle.sliders, layer_);
    }

    void SetIfDifferent(Param param, double value) const {
        if (params_.Get(param) != value) params_.Set(param, value);
    }

    // params_ is built from list_, so list_ must stay declared before it.
    ParamList list_;
    ParamAccessor params_ = list_.Accessor();
    FrameSize layer_;
};

}  // namespace

void KeepSamplePointInStep(ParamList params, FrameSize layer, Param edited) {
    // The percentages divide by the layer's sides.
    if (layer.IsEmpty()) return;
    const SamplePoint point(params, layer);
    if (point.IsWheel()) {
        if (edited == Param::Handle) point.EnterWheel();
        if (edited == Param::Temperature || edited == Param::Tint) point.MoveToBalance();
    } else {
        if (edited == Param::Handle) point.LeaveWheel();
        if (edited == Param::SkinXPercent || edited == Param::SkinYPercent) point.MoveToSkin();
        if (edited == Param::SamplePoint) point.StoreAsSkin();
    }
}

}  // namespace kornavale::ae
