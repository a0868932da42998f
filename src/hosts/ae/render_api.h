// The rest of the effect interface: the records of smart render and GPU devices, and the suites.
#pragma once

#include "base/geometry.h"
#include "hosts/ae/api.h"

namespace kornavale::ae {

// The values are shared with the host and counted from 0 by position, so the order must stay: Cuda
// is 3.
enum class GpuFramework : std::int32_t { None, OpenCl, Metal, Cuda, DirectX };

struct GpuDeviceSetupInput {
    GpuFramework framework;
    std::uint32_t deviceIndex;
};

struct GpuDeviceSetupExtra {
    const GpuDeviceSetupInput* input;
    void* output;
};

struct GpuDeviceSetdownInput {
    void* gpuData;
    GpuFramework framework;
    std::uint32_t deviceIndex;
};
// Holds only with 8-byte pointers: 8 for gpuData and 4 for each of the other two.
static_assert(sizeof(GpuDeviceSetdownInput) == 16);

struct GpuDeviceSetdownExtra {
    const GpuDeviceSetdownInput* input;
};

// The rectangle fills the first 16 bytes. The gap stands for bytes 16 to 44, which have no names
// here but travel along when a request is copied.
struct RenderRequest {
    Rect rect;
    Gap<16, 44> gap;
};
static_assert(sizeof(RenderRequest) == 44);

struct CheckoutResult {
    Rect resultRect;
    Rect maxResultRect;
    Gap<32, 76> gap;
};
static_assert(sizeof(CheckoutResult) == 76);

struct PreRenderInput {
    RenderRequest outputRequest;
    Gap<44, 56> gap;
    GpuFramework framework;
    std::uint32_t deviceIndex;
};
// 44 bytes of request and a gap up to 56 put framework at 56 and deviceIndex at 60.
static_assert(sizeof(PreRenderInput) == 64 && offsetof(PreRenderInput, framework) == 56);

inline constexpr std::uint16_t GPU_RENDER_POSSIBLE = 0x2;

// flags sits at 34, right after the gap, and ends at 36; alignment then pads to 40 for
// preRenderData.
struct PreRenderOutput {
    Rect resultRect;
    Rect maxResultRect;
    Gap<32, 34> gap;
    std::uint16_t flags;
    // Kept by the host once set, and freed through the function below.
    void* preRenderData;
    void (*deletePreRenderData)(void*);
};
static_assert(sizeof(PreRenderOutput) == 56 && offsetof(PreRenderOutput, preRenderData) == 40);

struct PreRenderCallbacks {
    // The caller picks checkoutId; the same id later names the layer in checkoutLayerPixels.
    Status (*checkoutLayer)(EffectRef, std::int32_t paramIndex, std::int32_t checkoutId, const RenderRequest*,
                            std::int32_t time, std::int32_t timeStep, std::uint32_t timeScale, CheckoutResult*);
    UnusedSlots<1, 2> unused;
};

struct PreRenderExtra {
    const PreRenderInput* input;
    PreRenderOutput* output;
    const PreRenderCallbacks* callbacks;
};

struct SmartRenderInput {
    RenderRequest outputRequest;
    Gap<44, 48> gap;
    void* preRenderData;
    void* gpuData;
    GpuFramework framework;
    std::uint32_t deviceIndex;
};
// The gap pads the request from 44 to 48, the two pointers fill 48 to 64, and framework follows.
static_assert(sizeof(SmartRenderInput) == 72 && offsetof(SmartRenderInput, framework) == 64);

struct SmartRenderCallbacks {
    Status (*checkoutLayerPixels)(EffectRef, std::int32_t checkoutId, LayerDef**);
    Status (*checkinLayerPixels)(EffectRef, std::int32_t checkoutId);
    Status (*checkoutOutput)(EffectRef, LayerDef**);
};

struct SmartRenderExtra {
    const SmartRenderInput* input;
    const SmartRenderCallbacks* callbacks;
};

// Suites are tables of function pointers found by position, so the unused slots before an entry
// must keep their number: getPixelFormat is the third.
struct WorldSuite {
    UnusedSlots<0, 2> unused;
    Status (*getPixelFormat)(const LayerDef*, PixelFormat*);
};
inline constexpr SuiteId<WorldSuite> WORLD_SUITE = {"PF World Suite", 2};

using PixelCallback = Status (*)(void* context, std::int32_t x, std::int32_t y, const void* in, void* out);

struct IterateSuite {
    Status (*iterate)(const InData*, std::int32_t progressBase, std::int32_t progressFinal, LayerDef* source,
                      const Rect* area, void* context, PixelCallback, LayerDef* destination);
};
// The host looks suites up by exact name, so the uneven capitals in these three must stay.
inline constexpr SuiteId<IterateSuite> ITERATE_8_SUITE = {"PF Iterate8 Suite", 2};
inline constexpr SuiteId<IterateSuite> ITERATE_16_SUITE = {"PF iterate16 Suite", 2};
inline constexpr SuiteId<IterateSuite> ITERATE_FLOAT_SUITE = {"PF iterateFloat Suite", 2};

// Twelve slots come first, which makes getGpuWorldData the thirteenth.
struct GpuDeviceSuite {
    UnusedSlots<0, 12> unused;
    Status (*getGpuWorldData)(EffectRef, LayerDef*, void** devicePixels);
};
inline constexpr SuiteId<GpuDeviceSuite> GPU_DEVICE_SUITE = {"PF GPU Device Suite", 1};

// The last two are Premiere's alone.
struct PixelFormatSuite {
    Status (*addSupportedPixelFormat)(EffectRef, PixelFormat);
    Status (*clearSupportedPixelFormats)(EffectRef);
};
inline constexpr SuiteId<PixelFormatSuite> PIXEL_FORMAT_SUITE = {"PF Pixel Format Suite", 1};

struct UtilitySuite {
    UnusedSlots<0, 12> unused;
    Status (*wantCheckedOutFramesInRenderFormat)(EffectRef);
};
inline constexpr SuiteId<UtilitySuite> UTILITY_SUITE = {"PF Utility Suite", 4};

}  // namespace kornavale::ae
