#include "hosts/ae/sample_point.h"

#include <algorithm>
#include <cmath>

namespace kornavale::ae {
namespace {

// Differences, in pixels and in percent, that are only rounding. Writing them back would feed the undo history.
constexpr double SAME_SKIN_PIXEL = 0.5;
constexpr double SAME_PERCENT = 1e-6;

double Apart(PixelPoint a, PixelPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

class SamplePoint {
public:
    SamplePoint(ParamList list, FrameSize layer) : list_(list), layer_(layer) {}

    bool IsWheel() const { return params_.Index(Param::Handle) == 1; }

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

private:
    ParamList list_;
    ParamAccessor params_ = list_.Accessor();
    FrameSize layer_;
};

}  // namespace

void KeepSamplePointInStep(ParamList params, FrameSize layer, Param edited) {
    if (layer.IsEmpty()) return;
    const SamplePoint point(params, layer);
    if (point.IsWheel()) return;
    if (edited == Param::SkinXPercent || edited == Param::SkinYPercent) point.MoveToSkin();
    if (edited == Param::SamplePoint) point.StoreAsSkin();
}

}  // namespace kornavale::ae
