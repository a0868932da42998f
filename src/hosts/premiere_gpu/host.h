#pragma once

#include <optional>

#include "chain/render_settings.h"
#include "hosts/premiere_gpu/api.h"
#include "params/host_param_array.h"

namespace kornavale::premiere {

// What one instance of the filter can ask Premiere. It never changes once made, so any thread may use it.
// Premiere's suites last as long as the process, and are not released.
class Host {
public:
    explicit Host(const FilterInstance& instance);

    // Whether every suite that a render needs is there, and the device is a CUDA one.
    bool CanRenderWithCuda() const;

    // As HostParamArray holds it.
    double ReadParam(const ParamRow& row, Ticks time) const;
    std::optional<PointValue> ReadSamplePoint(Ticks time) const;

    // Without pixels when the frame is not one that the GPU renderer can read.
    HostFrame DeviceFrame(FrameHandle handle) const;

    // 0 when unknown.
    float FrameRate(Ticks ticksPerFrame) const;

    HostColourKind SequenceColourKind() const;

private:
    ParamValue ValueOf(const ParamRow& row, Ticks time) const;

    const FilterInstance instance_;
    const ae::BasicSuite* const basic_ = instance_.suites->utility->getBasicSuite();
    const GpuDeviceSuite* const devices_ = AcquireSuite(basic_, GPU_DEVICE_SUITE);
    const PPixSuite* const frames_ = AcquireSuite(basic_, PPIX_SUITE);
    const VideoSegmentSuite* const segments_ = AcquireSuite(basic_, VIDEO_SEGMENT_SUITE);
    const Ticks ticksPerSecond_;
    const ColourManagementSuite* const colour_ = AcquireSuite(basic_, COLOUR_MANAGEMENT_SUITE);
};

}  // namespace kornavale::premiere
