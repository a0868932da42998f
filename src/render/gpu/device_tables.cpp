/*
 * Builds the parameter record that kernels read, with its host pointers replaced by pointers to
 * device copies. The constructor copies the settings once, clears the LUT and overlay pointers and
 * uploads the two box images and the skin mask; the two Add methods fill the cleared pointers
 * later. The object owns the uploads, so the record is usable only while the object lives.
 */
#include "render/gpu/device_tables.h"

#include "chain/plan_overlays.h"

namespace kornavale {

template <class T>
const T* DeviceTables::Upload(const T* values, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!values) return nullptr;
    const std::size_t bytes = count * sizeof(T);
    DeviceBuffer buffer(bytes);
    if (!buffer || !Succeeded(cudaMemcpy(buffer.Data(), values, bytes, cudaMemcpyHostToDevice))) return nullptr;
    return uploads_.emplace_back(std::move(buffer)).Data<T>();
}

DeviceTables::DeviceTables(const RenderSettings& settings) : params_{settings} {
    params_.lutTable = nullptr;
    params_.overlays = nullptr;
    FrameReadings& readings = params_.readings;
    for (OverlayImageView* box : {&readings.scopeBox, &readings.curvesBox}) {
        box->planes = Upload(box->planes, OverlayImageView::PLANES * box->PlaneBytes());
    }
    readings.picker.skinMask = Upload(readings.picker.skinMask, settings.skinMask.size());
}

bool DeviceTables::AddCreativeLut(const RenderSettings& settings) {
    if (!settings.creativeLut) return true;
    lut_ = DeviceLutCacheInstance().AcquireDeviceLut(*settings.creativeLut);
    if (lut_) params_.lutTable = lut_->Data<float>();
    return lut_ != nullptr;
}

bool DeviceTables::AddOverlays(RenderSettings& settings) {
    PlanOverlays(settings);
    params_.overlays = Upload(settings.overlays, 1);
    // A null copy is a failure only if there was an overlay plan to copy.
    return params_.overlays || !settings.overlays;
}

}  // namespace kornavale
