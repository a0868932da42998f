#pragma once

#include <vector>

#include "chain/render_settings.h"
#include "render/gpu/device_lut_cache.h"
#include "render/gpu/kernels/kernels.h"

namespace kornavale {

// The parameter record of one render, and the device copies that it points to.
class DeviceTables {
public:
    // A box or a skin mask that cannot be uploaded is left off the picture.
    explicit DeviceTables(const RenderSettings& settings);

    // Better no frame than one that lacks the user's LUT, or the view that was asked for.
    [[nodiscard]] bool AddCreativeLut(const RenderSettings& settings);
    [[nodiscard]] bool AddOverlays(RenderSettings& settings);

    const KornavaleGPUParams& Params() const { return params_; }

private:
    // Null for null, and after a failure.
    template <class T>
    const T* Upload(const T* values, std::size_t count);

    KornavaleGPUParams params_;
    DeviceLut lut_;
    std::vector<DeviceBuffer> uploads_;
};

}  // namespace kornavale
