/*
 * Asks Premiere for everything a render needs and turns the answers into the program's own types.
 * The constructor copies the instance record and acquires the suites; after that nothing in the
 * object changes. CanRenderWithCuda must have returned true before parameters or frames are read,
 * because those methods use the device, frame and segment suites without testing them again. The
 * time and colour suites may be absent: the frame rate is then 0 and the colour kind Unknown.
 */
#include "hosts/premiere_gpu/host.h"

#include "hosts/common/frame_setup.h"
#include "hosts/common/host_numbers.h"

namespace kornavale::premiere {
namespace {

Ticks TicksPerSecond(const TimeSuite* suite) {
    Ticks ticks = 0;
    return suite && suite->getTicksPerSecond(&ticks) == Result::Ok ? ticks : 0;
}

// Reads only the union member that the type names. A point, or a value the host never filled in,
// gives 0.
double NumberIn(const ParamValue& value) {
    switch (value.type) {
        case ValueType::Int32: return value.asInt32;
        case ValueType::Float: return value.asFloat;
        case ValueType::Double: return value.asDouble;
        case ValueType::Boolean: return value.asBoolean;
        default: return 0;
    }
}

std::optional<HostPixelFormat> DeviceFormatOf(ae::PixelFormat format) {
    if (format == ae::PixelFormat::GpuBgraFloat) return HostPixelFormat::BgraFloat;
    if (format == ae::PixelFormat::GpuBgraHalf) return HostPixelFormat::BgraHalf;
    return std::nullopt;
}

}  // namespace

// Members are initialised in the order the class declares them, so basic_ is ready when the time
// suite is acquired here. Moving ticksPerSecond_ above basic_ would break that.
Host::Host(const FilterInstance& instance)
    : instance_(instance), ticksPerSecond_(TicksPerSecond(AcquireSuite(basic_, TIME_SUITE))) {}

bool Host::CanRenderWithCuda() const {
    DeviceInfo device = {};
    return devices_ && frames_ && segments_ &&
           devices_->getDeviceInfo(GPU_DEVICE_SUITE.version, instance_.deviceIndex, &device) == Result::Ok &&
           device.framework == DeviceFramework::Cuda;
}

// Premiere does not count the input layer. A value that it cannot give stays zero.
ParamValue Host::ValueOf(const ParamRow& row, Ticks time) const {
    ParamValue value = {};
    // The result is not checked: the zeroed value stands in for a failed call. The first row has
    // hostIndex 1 and is asked for as 0.
    segments_->getParam(instance_.nodeId, row.hostIndex - 1, time, &value);
    return value;
}

double Host::ReadParam(const ParamRow& row, Ticks time) const {
    const double number = NumberIn(ValueOf(row, time));
    // Here Premiere counts a popup's items from 0.
    if (row.kind == ParamKind::Choice) return NearestInteger(number) + 1.0;
    // Any number other than 0 becomes 1 for a checkbox. For a popup, the line above turns 2 into
    // 3.0, and adding in double cannot overflow an int.
    return row.kind == ParamKind::Checkbox ? number != 0 : number;
}

std::optional<PointValue> Host::ReadSamplePoint(Ticks time) const {
    const ParamValue value = ValueOf(RowOf(Param::SamplePoint), time);
    return value.type == ValueType::Point ? std::optional(value.asPoint) : std::nullopt;
}

HostFrame Host::DeviceFrame(FrameHandle handle) const {
    void* pixels = nullptr;
    ae::PixelFormat code = ae::PixelFormat::Invalid;
    Rect bounds;
    std::int32_t rowBytes = 0;
    // Stops at the first call that fails, and a null handle reaches none of them.
    const bool answered = handle && devices_->getDevicePixels(handle, &pixels) == Result::Ok &&
                          frames_->getPixelFormat(handle, &code) == Result::Ok &&
                          frames_->getBounds(handle, &bounds) == Result::Ok &&
                          frames_->getRowBytes(handle, &rowBytes) == Result::Ok;
    const std::optional<HostPixelFormat> format = DeviceFormatOf(code);
    if (!answered || !format || rowBytes < 0) return {};
    const HostFrame frame = {pixels, rowBytes, *format, {bounds.Width(), bounds.Height()}};
    return IsUsableOnDevice(frame) ? frame : HostFrame();
}

float Host::FrameRate(Ticks ticksPerFrame) const {
    if (ticksPerSecond_ <= 0 || ticksPerFrame <= 0) return 0;
    // With 2400 ticks per second and 100 per frame this gives 24.
    return static_cast<float>(static_cast<double>(ticksPerSecond_) / static_cast<double>(ticksPerFrame));
}

HostColourKind Host::SequenceColourKind() const {
    Rect bounds;
    std::int32_t numerator = 0, denominator = 0, fieldType = 0;
    Ticks ticksPerFrame = 0;
    ColourSpaceId space = {};
    std::uint32_t kind = 0;
    ColourDescription description;
    // Each call needs the one before it: the timeline gives the space, and only a space of the
    // described kind is passed to describe. The other timeline outputs are not used.
    const bool described = colour_ &&
                           segments_->getTimelineProperties(instance_.timelineId, &bounds, &numerator, &denominator,
                                                            &ticksPerFrame, &fieldType, &space) == Result::Ok &&
                           colour_->getKind(&space, &kind) == Result::Ok && kind == DESCRIBED_COLOUR_SPACE &&
                           colour_->describe(&space, &description) == Result::Ok;
    return described && description.sceneReferred ? HostColourKind::SceneReferred : HostColourKind::Unknown;
}

}  // namespace kornavale::premiere
