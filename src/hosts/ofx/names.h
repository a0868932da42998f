// The names that OpenFX hosts know things by. A property carries its type, as hosts convert nothing.
#pragma once

#include <array>

namespace kornavale::ofx {

// Only the name is stored; T exists at compile time. That allows one name to have two constants of
// different types, as with DEFAULT_NUMBER and DEFAULT_INTEGER.
template <class T>
struct Property {
    const char* name;
};
using TextProperty = Property<const char*>;

namespace property {

// Of anything
inline constexpr TextProperty NAME = {"OfxPropName"};
// The text that the user sees, whereas NAME identifies a thing to the code.
inline constexpr TextProperty LABEL = {"OfxPropLabel"};

// Of the host, the effect and its clips
inline constexpr TextProperty DESCRIPTION = {"OfxPropPluginDescription"};
inline constexpr TextProperty GROUPING = {"OfxImageEffectPluginPropGrouping"};
// A list, filled with one context per index.
inline constexpr TextProperty SUPPORTED_CONTEXTS = {"OfxImageEffectPropSupportedContexts"};
inline constexpr TextProperty SUPPORTED_DEPTHS = {"OfxImageEffectPropSupportedPixelDepths"};
inline constexpr TextProperty SUPPORTED_COMPONENTS = {"OfxImageEffectPropSupportedComponents"};
inline constexpr Property<int> SUPPORTS_TILES = {"OfxImageEffectPropSupportsTiles"};
// Text, "true" or "false", unlike the integer flags around it.
inline constexpr TextProperty SUPPORTS_CUDA = {"OfxImageEffectPropCudaRenderSupported"};
// At 1 the host would split a single frame among its own threads.
inline constexpr Property<int> HOST_FRAME_THREADING = {"OfxImageEffectPluginPropHostFrameThreading"};
inline constexpr TextProperty THREAD_SAFETY = {"OfxImageEffectPluginRenderThreadSafety"};
// Set on the effect as well as on the clip that is read at other times.
inline constexpr Property<int> TEMPORAL_ACCESS = {"OfxImageEffectPropTemporalClipAccess"};
inline constexpr Property<double> FRAME_RATE = {"OfxImageEffectPropFrameRate"};
inline constexpr TextProperty COLOURSPACE = {"OfxImageClipPropColourspace"};
inline constexpr Property<double> PIXEL_ASPECT = {"OfxImagePropPixelAspectRatio"};
// A list of parameter names. A change to one of them makes the host ask for the clip preferences
// again.
inline constexpr TextProperty CLIP_PREFERENCES_SLAVES = {"OfxImageEffectPropClipPreferencesSlaveParam"};

// Of parameters
inline constexpr TextProperty PARENT = {"OfxParamPropParent"};
// At 0 the control is still visible but cannot be edited, whereas SECRET hides it.
inline constexpr Property<int> ENABLED = {"OfxParamPropEnabled"};
inline constexpr Property<int> SECRET = {"OfxParamPropSecret"};
inline constexpr Property<int> ANIMATES = {"OfxParamPropAnimates"};
inline constexpr Property<int> GROUP_OPEN = {"OfxParamPropGroupOpen"};
// For a point, index 0 holds x and index 1 holds y.
inline constexpr Property<double> DEFAULT_NUMBER = {"OfxParamPropDefault"};
// Checkboxes and choices have integer defaults under the same name. Taking the name from
// DEFAULT_NUMBER keeps the two from drifting apart.
inline constexpr Property<int> DEFAULT_INTEGER = {DEFAULT_NUMBER.name};
inline constexpr Property<double> MINIMUM = {"OfxParamPropMin"};
inline constexpr Property<double> MAXIMUM = {"OfxParamPropMax"};
// The display limits bound the slider itself, while MINIMUM and MAXIMUM bound the value.
inline constexpr Property<double> DISPLAY_MINIMUM = {"OfxParamPropDisplayMin"};
inline constexpr Property<double> DISPLAY_MAXIMUM = {"OfxParamPropDisplayMax"};
inline constexpr Property<double> INCREMENT = {"OfxParamPropIncrement"};
// Counts the digits after the decimal point.
inline constexpr Property<int> DIGITS = {"OfxParamPropDigits"};
inline constexpr TextProperty CHOICE_OPTION = {"OfxParamPropChoiceOption"};
inline constexpr TextProperty DOUBLE_TYPE = {"OfxParamPropDoubleType"};
// Says whether a default is in canonical coordinates or a fraction of the frame.
inline constexpr TextProperty DEFAULT_COORDINATES = {"OfxParamPropDefaultCoordinateSystem"};
inline constexpr TextProperty PAGE_CHILD = {"OfxParamPropPageChild"};

// Of images
inline constexpr Property<void*> DATA = {"OfxImagePropData"};
// The distance in bytes from one row to the row above it, which may include padding.
inline constexpr Property<int> ROW_BYTES = {"OfxImagePropRowBytes"};
// In the order x1, y1, x2, y2, with x2 and y2 just outside the image, so the width is x2 - x1.
inline constexpr Property<std::array<int, 4>> BOUNDS = {"OfxImagePropBounds"};
inline constexpr TextProperty DEPTH = {"OfxImageEffectPropPixelDepth"};
inline constexpr TextProperty COMPONENTS = {"OfxImageEffectPropComponents"};

// The arguments of actions
inline constexpr Property<double> TIME = {"OfxPropTime"};
inline constexpr TextProperty CHANGE_REASON = {"OfxPropChangeReason"};
// Horizontal and vertical; a proxy of half size has 0.5 and 0.5.
inline constexpr Property<std::array<double, 2>> RENDER_SCALE = {"OfxImageEffectPropRenderScale"};
inline constexpr Property<int> CUDA_ENABLED = {"OfxImageEffectPropCudaEnabled"};
inline constexpr Property<int> DRAFT = {"OfxImageEffectPropRenderQualityDraft"};
inline constexpr TextProperty THUMBNAIL_TEXT = {"OfxImageEffectPropThumbnailRender"};
// The same property read as an integer, because a host that stores a number does not answer a
// request for text.
inline constexpr Property<int> THUMBNAIL_INTEGER = {THUMBNAIL_TEXT.name};
inline constexpr Property<std::array<double, 2>> SOURCE_FRAME_RANGE = {"OfxImageClipPropFrameRange_Source"};
// Tells the host that the output may differ between frames even when the parameters and the input
// stay the same.
inline constexpr Property<int> FRAME_VARYING = {"OfxImageEffectFrameVarying"};

// Of the overlay
inline constexpr Property<int> SUPPORTS_OVERLAYS = {"OfxImageEffectPropSupportsOverlays"};
// Holds the address of a function, passed as a plain pointer.
inline constexpr Property<void*> OVERLAY_ENTRY = {"OfxImageEffectPluginPropOverlayInteractV1"};
// Leads from an overlay back to the effect that it belongs to.
inline constexpr Property<void*> EFFECT_INSTANCE = {"OfxPropEffectInstance"};
inline constexpr TextProperty SLAVE_TO_PARAM = {"OfxInteractPropSlaveToParam"};
// The size of one screen pixel in canonical units, so it grows as the viewer zooms out.
inline constexpr Property<std::array<double, 2>> PIXEL_SCALE = {"OfxInteractPropPixelScale"};
inline constexpr Property<std::array<double, 2>> PEN_POSITION = {"OfxInteractPropPenPosition"};

}  // namespace property

// The standard prescribes both clip names for a filter, so they cannot be changed freely.
inline constexpr char SOURCE_CLIP[] = "Source";
inline constexpr char OUTPUT_CLIP[] = "Output";
// Used both to announce what the effect supports and to check the images that arrive.
inline constexpr char FLOAT_DEPTH[] = "OfxBitDepthFloat";
inline constexpr char RGBA_COMPONENTS[] = "OfxImageComponentRGBA";

}  // namespace kornavale::ofx
