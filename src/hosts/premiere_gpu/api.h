// Our declaration of Premiere Pro's GPU filter interface, version 2. Its records are packed.
#pragma once

#include "base/geometry.h"
#include "hosts/ae/api.h"

namespace kornavale::premiere {

using ae::Gap;
using ae::SuiteId;
using ae::UnusedSlots;

// Failure codes have the top bit set, so the base type is unsigned: 0x80000000 does not fit in an
// int32. Callers compare with Ok alone, so a code that is not listed still counts as a failure.
enum class Result : std::uint32_t {
    Ok = 0,
    Failed = 0x80000000,
    InvalidArguments = 0x80000001,
    NotImplemented = 0x80000004,
};

using Ticks = std::int64_t;
using FrameHandle = struct OpaqueFrame*;

// Cuda is 0, which is also what a zeroed DeviceInfo holds, so the framework means something only
// after getDeviceInfo has returned Ok.
enum class DeviceFramework : std::int32_t { Cuda, OpenCl, Metal, DirectX };
// Runs from lowest to highest, because BuildSettings compares with <: Draft, Low and Medium come
// before High and switch high quality off.
enum class RenderQuality : std::int32_t { Draft, Low, Medium, High, Maximum };
// Tells which union member of ParamValue is filled. A zeroed record has type 0, which matches none
// of these, and NumberIn then gives 0.
enum class ValueType : std::int32_t { Int32 = 3, Float = 5, Double = 6, Boolean = 7, Point = 8 };

inline constexpr std::uint32_t FILTER_INTERFACE_VERSION = 2;
inline constexpr std::int32_t INPUT_FRAME_DEPENDENCY = 1;
inline constexpr std::int32_t OWN_TRACK = 0;

// The second number of UnusedSlots is not included: <0, 7> stands for slots 0 to 6, which puts
// getBasicSuite in slot 7.
struct UtilityFunctions {
    UnusedSlots<0, 7> unused;
    const ae::BasicSuite* (*getBasicSuite)();
};

#pragma pack(push, 1)

// The pointer lies at byte 28, which is not a multiple of 8. Without packing it would move to byte
// 32 and be read from the wrong place.
struct HostSuites {
    Gap<0, 28> gap0;
    const UtilityFunctions* utility;
    Gap<36, 44> gap1;
};
static_assert(sizeof(HostSuites) == 44 && offsetof(HostSuites, utility) == 28);

struct FilterInfo {
    std::uint32_t interfaceVersion;
    std::array<std::byte, 16> matchName;  // all zero pairs the filter with this file's effect
};
static_assert(sizeof(FilterInfo) == 20);

// privateData carries the filter object from call to call: CreateInstance stores it there, and
// DisposeInstance deletes it and sets the field to null.
struct FilterInstance {
    const HostSuites* suites;
    std::uint32_t deviceIndex;
    std::int32_t timelineId;
    std::int32_t nodeId;
    void* privateData;
    Gap<28, 32> gap;
};
static_assert(sizeof(FilterInstance) == 32 && offsetof(FilterInstance, privateData) == 20);

// Parameters are read at clipTime, while neighbour frames are named by sequenceTime. ticksPerFrame
// can be zero or less, so the filter tests it before use.
struct RenderParams {
    Ticks clipTime;
    Ticks sequenceTime;
    RenderQuality quality;
    float downsampleX;  // 2 or 0.5 at half resolution
    float downsampleY;
    Gap<28, 48> gap0;
    Ticks ticksPerFrame;
    Gap<56, 60> gap1;
};
static_assert(sizeof(RenderParams) == 60 && offsetof(RenderParams, ticksPerFrame) == 48);

// The start of a longer record, whose length differs between hosts.
struct FrameDependency {
    std::int32_t type;
    std::int32_t track;
    Ticks sequenceTime;
};
static_assert(offsetof(FrameDependency, sequenceTime) == 8);

// In fractions of the frame, from its top left.
struct PointValue {
    double x;
    double y;
};

// Read the type first, then only the member it names. The 4-byte type and 37 bytes of value make
// 41.
struct ParamValue {
    ValueType type;
    union {
        std::array<std::byte, 37> bytes;  // the largest comes first, so that {} clears them all
        std::int32_t asInt32;
        float asFloat;
        double asDouble;
        std::uint8_t asBoolean;
        PointValue asPoint;
    };
};
static_assert(sizeof(ParamValue) == 41 && offsetof(ParamValue, asDouble) == 4);

struct DeviceInfo {
    DeviceFramework framework;
    Gap<4, 56> gap;
};
static_assert(sizeof(DeviceInfo) == 56);

#pragma pack(pop)

// The entry point fills this by position. The first two members have the same type, so swapping
// them would still compile.
struct FilterFunctions {
    Result (*createInstance)(FilterInstance*);
    Result (*disposeInstance)(FilterInstance*);
    Result (*getFrameDependencies)(FilterInstance*, const RenderParams*, std::int32_t* queryIndex, FrameDependency*);
    Result (*precompute)(FilterInstance*, const RenderParams*, std::int32_t index, FrameHandle);
    Result (*render)(FilterInstance*, const RenderParams*, const FrameHandle* frames, std::uint64_t frameCount,
                     FrameHandle* output);
};
static_assert(sizeof(FilterFunctions) == 40);

// getDeviceInfo is slot 1 and getDevicePixels slot 11, hence 11 * 8 = 88 in the check below.
struct GpuDeviceSuite {
    UnusedSlots<0, 1> unused0;
    Result (*getDeviceInfo)(std::uint32_t suiteVersion, std::uint32_t deviceIndex, DeviceInfo*);
    UnusedSlots<2, 11> unused1;
    Result (*getDevicePixels)(FrameHandle, void**);
};
static_assert(offsetof(GpuDeviceSuite, getDevicePixels) == 88);
inline constexpr SuiteId<GpuDeviceSuite> GPU_DEVICE_SUITE = {"MediaCore GPU Device Suite", 2};

struct PPixSuite {
    UnusedSlots<0, 2> unused0;
    Result (*getBounds)(FrameHandle, Rect*);
    Result (*getRowBytes)(FrameHandle, std::int32_t*);
    UnusedSlots<4, 5> unused1;
    Result (*getPixelFormat)(FrameHandle, ae::PixelFormat*);
};
static_assert(offsetof(PPixSuite, getPixelFormat) == 40);
inline constexpr SuiteId<PPixSuite> PPIX_SUITE = {"Premiere PPix Suite", 1};

using ColourSpaceId = std::array<std::uint64_t, 2>;

struct VideoSegmentSuite {
    UnusedSlots<0, 17> unused0;
    Result (*getParam)(std::int32_t nodeId, std::int32_t index, Ticks time, ParamValue*);
    UnusedSlots<18, 30> unused1;
    Result (*getTimelineProperties)(std::int32_t timelineId, Rect* bounds, std::int32_t* aspectNumerator,
                                    std::int32_t* aspectDenominator, Ticks* ticksPerFrame, std::int32_t* fieldType,
                                    ColourSpaceId*);
};
static_assert(offsetof(VideoSegmentSuite, getTimelineProperties) == 240);
inline constexpr SuiteId<VideoSegmentSuite> VIDEO_SEGMENT_SUITE = {"MediaCore Video Segment Suite", 9};

struct TimeSuite {
    Result (*getTicksPerSecond)(Ticks*);
};
inline constexpr SuiteId<TimeSuite> TIME_SUITE = {"Premiere Time Suite", 1};

// The one kind of colour space that the host can describe.
inline constexpr std::uint32_t DESCRIBED_COLOUR_SPACE = 3;

// The two codes that are not listed start as 0. So does sceneReferred, so a record that was never
// filled in counts as not scene-referred.
struct ColourDescription {
    std::array<std::uint32_t, 6> codes = {1, 1, 1, 8};  // the host expects to find these in it
    std::uint32_t sceneReferred = 0;
};
static_assert(sizeof(ColourDescription) == 28);

struct ColourManagementSuite {
    Result (*getKind)(const ColourSpaceId*, std::uint32_t*);
    UnusedSlots<1, 3> unused;
    Result (*describe)(const ColourSpaceId*, ColourDescription*);
};
inline constexpr SuiteId<ColourManagementSuite> COLOUR_MANAGEMENT_SUITE = {"Color Management Suite", 1};

// Does nothing unless startup is set. Otherwise it fills the function table, and for an index of 0
// or less the filter's info. An index of -1 becomes 0, 0 stays, and a positive one gets
// InvalidArguments.
KORNAVALE_ENTRY_POINT Result xGPUFilterEntry(std::uint32_t hostVersion, std::int32_t* index, std::int32_t startup,
                                             const HostSuites*, FilterFunctions*, FilterInfo*);

}  // namespace kornavale::premiere
