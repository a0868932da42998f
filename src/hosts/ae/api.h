// Our declaration of the effect interface of After Effects and Premiere Pro, version 13.29: commands and parameters.
// A Status from the host may hold any of its error numbers.
#pragma once

#include "hosts/ae/suite_access.h"
#include "platform/entry_point.h"

namespace kornavale::ae {

// The numbers are the host's and must not be changed. A command that is not named here still fits
// the fixed underlying type, and Dispatch in entry.cpp answers it with Status::Ok.
enum class Command : std::int32_t {
    About = 0,
    GlobalSetup = 1,
    GlobalSetdown = 3,
    ParamsSetup = 4,
    Render = 11,
    UserChangedParam = 13,
    QueryDynamicFlags = 18,
    SmartPreRender = 23,
    SmartRender = 24,
    SmartRenderGpu = 31,
    GpuDeviceSetup = 32,
    GpuDeviceSetdown = 33,
};

enum class Application : std::int32_t { AfterEffects = 0x46585443, Premiere = 0x50724D72 };

enum class Quality : std::int32_t { Low, High };

// Four letters each, the first in the lowest byte.
enum class PixelFormat : std::int32_t {
    // Read from the lowest byte up, 0x61, 0x72, 0x67 and 0x62 spell "argb".
    Argb8 = 0x62677261,
    Argb16 = 0x36316561,
    ArgbFloat = 0x32336561,
    BgraFloat = 0x61724742,
    GpuBgraFloat = 0x41444340,
    GpuBgraHalf = 0x61444340,
    Invalid = 0x66646162,
};

// Bits of OutData's two flag words.
inline constexpr std::uint32_t WIDE_TIME_INPUT = 0x2;
inline constexpr std::uint32_t NON_PARAM_VARY = 0x4;  // a frame may change while every control stays put
inline constexpr std::uint32_t DISPLAY_ERROR_MESSAGE = 0x100;
inline constexpr std::uint32_t DEEP_COLOUR_AWARE = 0x02000000;

// From here on the bits belong to flags2. The same bit means something else in each word:
// 0x02000000 is DEEP_COLOUR_AWARE in flags but SUPPORTS_GPU_RENDER in flags2.
inline constexpr std::uint32_t SUPPORTS_QUERY_DYNAMIC_FLAGS = 0x1;
inline constexpr std::uint32_t GROUPS_OBEY_START_COLLAPSED = 0x8;
inline constexpr std::uint32_t SUPPORTS_SMART_RENDER = 0x400;
inline constexpr std::uint32_t FLOAT_COLOUR_AWARE = 0x1000;
inline constexpr std::uint32_t SUPPORTS_GPU_RENDER = 0x02000000;
inline constexpr std::uint32_t SUPPORTS_THREADED_RENDERING = 0x08000000;
inline constexpr std::uint32_t SUPPORTS_DIRECTX_RENDERING = 0x20000000;

// A picture, which the hosts also call a world.
struct LayerDef {
    // The two numbers of a gap are the byte offsets where it starts and ends, so the next member
    // lies at the second one.
    Gap<0, 24> gap0;
    void* data;
    std::int32_t rowBytes;
    std::int32_t width;
    std::int32_t height;
    Gap<44, 120> gap1;
};
// These checks tie the structures to the host's binary layout. Here data fills bytes 24 to 32, and
// rowBytes, width and height follow at 32, 36 and 40, which brings the next gap to 44.
static_assert(sizeof(LayerDef) == 120 && offsetof(LayerDef, data) == 24 && offsetof(LayerDef, height) == 40);

struct FloatSliderDef {
    double value;
    Gap<8, 48> gap0;
    // The valid range bounds what can be typed in; the slider range is only the travel of the
    // slider.
    float validMinimum;
    float validMaximum;
    float sliderMinimum;
    float sliderMaximum;
    float defaultValue;
    std::int16_t precision;
    Gap<70, 88> gap1;
};
static_assert(sizeof(FloatSliderDef) == 88 && offsetof(FloatSliderDef, precision) == 68);

struct PopupDef {
    std::int32_t value;  // counted from 1
    std::int16_t choiceCount;
    std::int16_t defaultValue;
    // All labels in one string, separated by '|'.
    const char* choices;
};
static_assert(sizeof(PopupDef) == 16 && offsetof(PopupDef, choices) == 8);

struct CheckboxDef {
    std::int32_t value;
    std::int8_t defaultValue;
    const char* caption;
};
// The compiler pads the three bytes after defaultValue to bring the pointer to offset 8. The size
// of 16 holds only with 8-byte pointers.
static_assert(sizeof(CheckboxDef) == 16 && offsetof(CheckboxDef, caption) == 8);

// A number with 16 fraction bits.
using Fixed = std::int32_t;
// Multiply by this to store a number and divide by it to read one: 960.5 pixels are stored as
// 62947328, and a default of 50 percent as 3276800.
inline constexpr double FIXED_ONE = 65536;

struct PointDef {
    Fixed x;  // pixels from the top left
    Fixed y;
    Gap<8, 11> gap;
    std::int8_t restrictBounds;
    Fixed defaultX;  // percent of the layer
    Fixed defaultY;
};
static_assert(sizeof(PointDef) == 20 && offsetof(PointDef, defaultX) == 12);

enum class ParamType : std::int32_t {
    Layer = 0,
    Slider = 1,
    FixedSlider = 2,
    Angle = 3,
    Checkbox = 4,
    Colour = 5,
    Point = 6,
    Popup = 7,
    FloatSlider = 10,
    GroupStart = 13,
    GroupEnd = 14,
};

inline constexpr std::uint32_t START_COLLAPSED = 0x20;
// Makes the host send UserChangedParam when the user changes the control.
inline constexpr std::uint32_t SUPERVISE = 0x40;
// Set in changeFlags after writing a parameter's value, so that the host takes the new value over.
inline constexpr std::int32_t VALUE_CHANGED = 0x1;

struct ParamDef {
    union {
        std::int32_t id;           // while it is being added
        std::int32_t changeFlags;  // from then on
    };
    Gap<4, 12> gap0;
    ParamType type;
    // Room for 31 characters and the closing zero.
    char name[32];
    std::uint32_t flags;
    Gap<52, 56> gap1;
    union {
        LayerDef layer;  // the largest comes first, so that {} clears them all
        FloatSliderDef slider;
        PopupDef popup;
        CheckboxDef checkbox;
        PointDef point;
    };
};
// The union starts at 56 and is as large as its largest member, the 120 bytes of LayerDef, which
// gives 176.
static_assert(sizeof(ParamDef) == 176 && offsetof(ParamDef, name) == 16 && offsetof(ParamDef, layer) == 56);

// The position of the input in the parameter list.
inline constexpr std::int32_t INPUT_LAYER = 0;

using EffectRef = struct OpaqueEffectRef*;

// The host finds each function by its position, so the order must stay. Three named slots and the
// unused ones up to 22 take 22 * 8 = 176 bytes, which is where InData expects utils.
struct InteractCallbacks {
    Status (*checkoutParam)(EffectRef, std::int32_t index, std::int32_t time, std::int32_t timeStep,
                            std::uint32_t timeScale, ParamDef*);
    Status (*checkinParam)(EffectRef, ParamDef*);
    Status (*addParam)(EffectRef, std::int32_t index, ParamDef*);
    UnusedSlots<3, 22> unused;
};

struct UtilCallbacks {
    UnusedSlots<0, 41> unused0;
    int (*print)(char* buffer, const char* format, ...);
    UnusedSlots<42, 69> unused1;
};
// The 41 slots before print take 41 * 8 = 328 bytes, and all 69 take 552.
static_assert(sizeof(UtilCallbacks) == 552 && offsetof(UtilCallbacks, print) == 328);

// A scale as a fraction: at half resolution it is 1/2.
struct Ratio {
    std::int32_t numerator;
    std::uint32_t denominator;
};

struct InData {
    InteractCallbacks interact;
    const UtilCallbacks* utils;
    EffectRef effectRef;
    Quality quality;
    Gap<196, 204> gap0;
    Application application;
    Gap<208, 224> gap1;
    // Divided by timeScale this gives seconds: 60060 at a scale of 30000 is 2.002 s.
    std::int32_t currentTime;
    std::int32_t timeStep;  // one frame; can be 0
    Gap<232, 240> gap2;
    std::uint32_t timeScale;  // units of time in a second
    Gap<244, 252> gap3;
    std::int32_t width;  // of the layer, before downsampling
    std::int32_t height;
    Gap<260, 276> gap4;
    std::int32_t outputOriginX;
    std::int32_t outputOriginY;
    Ratio downsampleX;
    Ratio downsampleY;
    Gap<300, 384> gap5;
    const BasicSuite* basicSuite;
    Gap<392, 408> gap6;
};
static_assert(sizeof(InData) == 408 && offsetof(InData, utils) == 176 && offsetof(InData, application) == 204 &&
              offsetof(InData, timeScale) == 240 && offsetof(InData, downsampleX) == 284 &&
              offsetof(InData, basicSuite) == 384);

// The members named here need no more than 4-byte alignment, so the 8 is stated.
struct alignas(8) OutData {
    std::uint32_t version;
    Gap<4, 48> gap0;
    std::int32_t paramCount;
    Gap<52, 96> gap1;
    std::uint32_t flags;
    // Has to end in a zero byte within its 256, so a writer such as About cuts its text to 255
    // characters.
    char message[256];
    Gap<356, 400> gap2;
    std::uint32_t flags2;
    Gap<404, 408> gap3;
};
static_assert(sizeof(OutData) == 408 && offsetof(OutData, message) == 100 && offsetof(OutData, flags2) == 400);

// What the extra argument of EffectMain points at when the command is UserChangedParam.
struct UserChangedParamExtra {
    std::int32_t paramIndex;
};

using RegisterEffect = Status (*)(void* token, const char* name, const char* matchName, const char* category,
                                  const char* entryPoint, std::int32_t kind, std::int32_t apiMajor,
                                  std::int32_t apiMinor, std::int32_t reservedInfo, const char* supportAddress);

// The host looks this function up by its exact name to learn about the effect, which it does by
// calling the RegisterEffect it passes in.
KORNAVALE_ENTRY_POINT Status PluginDataEntryFunction2(void* token, RegisterEffect, const BasicSuite*,
                                                      const char* hostName, const char* hostVersion);
// The one entry for every command; the command decides what extra points at.
// PluginDataEntryFunction2 gives the host this name as text, so a new name has to be changed there
// as well.
KORNAVALE_ENTRY_POINT Status EffectMain(Command, InData*, OutData*, ParamDef** params, LayerDef* output, void* extra);

}  // namespace kornavale::ae
