/*
 * Turns the parameter table and a few fixed facts about the effect into the properties that an
 * OpenFX host reads. DescribeAction covers the effect as a whole, and DescribeInContextAction then
 * defines the clips, the parameters and one page. For the parameters, the table is walked in
 * order, and the kind of a row picks the OpenFX type and the function that fills in its defaults
 * and limits. EnableWorkingSpace works on a live instance instead, after the parameters exist.
 */
#include "hosts/ofx/describe.h"

#include <algorithm>
#include <string>

#include "base/product.h"
#include "hosts/ofx/host.h"
#include "hosts/ofx/overlay.h"
#include "render/gpu/render_gpu.h"
#include "settings/frame_varying.h"

namespace kornavale::ofx {
namespace {

// Adjacent literals are joined at compile time, so KORNAVALE_HELP_ADDRESS has to be a string
// literal.
constexpr char DESCRIPTION[] = "The feel of film. Help and every control explained: " KORNAVALE_HELP_ADDRESS;
// These are defined like any other parameter and merely marked secret, so the host still holds a
// value for them.
constexpr Param HIDDEN_PARAMS[] = {Param::LutIdA, Param::LutIdB, Param::SkinXPercent, Param::SkinYPercent};
// The standard allows only digits above 0, so a slider of whole numbers still shows one decimal; it steps by 1.
constexpr int FEWEST_DIGITS = 1;

// The display limits equal the hard limits, so dragging the slider reaches the whole range of the
// row.
void DescribeSlider(PropertySet slider, const ParamRow& row) {
    slider.Set(property::DEFAULT_NUMBER, row.defaultValue);
    slider.Set(property::MINIMUM, row.minimum);
    slider.Set(property::DISPLAY_MINIMUM, row.minimum);
    slider.Set(property::MAXIMUM, row.maximum);
    slider.Set(property::DISPLAY_MAXIMUM, row.maximum);
    const SliderNudge nudge = NudgeOf(row);
    slider.Set(property::INCREMENT, nudge.step);
    // A nudge of 0 decimals becomes 1 digit, while one of 2 decimals keeps its 2.
    slider.Set(property::DIGITS, std::max(nudge.decimals, FEWEST_DIGITS));
}

void DescribeCheckbox(PropertySet checkbox, const ParamRow& row) {
    checkbox.Set(property::DEFAULT_INTEGER, static_cast<int>(row.defaultValue));
}

void DescribeChoice(PropertySet choice, const ParamRow& row) {
    for (int item = 0; item < ChoiceCount(row); ++item) {
        // The temporary string ends in the zero that a C string needs, and it lives until Set
        // returns. The index of an option is also the value of the choice, so the order of the
        // labels must match the numbers that the rest of the code expects.
        choice.Set(property::CHOICE_OPTION, std::string(ChoiceLabel(row, item)).c_str(), item);
    }
    choice.Set(property::DEFAULT_INTEGER, static_cast<int>(row.defaultValue));
}

// The default is a fraction of the frame, so 0.5 and 0.5 mean its middle. What the host's later
// values mean depends on its PointContract.
void DescribePoint(PropertySet point, const ParamRow& row) {
    point.Set(property::DOUBLE_TYPE, "OfxParamDoubleTypeXYAbsolute");
    point.Set(property::DEFAULT_COORDINATES, "OfxParamCoordinatesNormalised");
    // Without animation the point has one value for the whole clip.
    point.Set(property::ANIMATES, 0);
    point.Set(property::DEFAULT_NUMBER, row.defaultValue, 0);
    point.Set(property::DEFAULT_NUMBER, row.secondDefault, 1);
}

void DescribeGroup(PropertySet group, const ParamRow&) { group.Set(property::GROUP_OPEN, 0); }

struct ParamType {
    const char* name;
    void (*describe)(PropertySet, const ParamRow&);
};

// GroupStart lands in the default case. GroupEnd never gets here, as WalkTable does not visit it.
ParamType TypeOf(ParamKind kind) {
    switch (kind) {
        case ParamKind::Float: return {"OfxParamTypeDouble", DescribeSlider};
        case ParamKind::Choice: return {"OfxParamTypeChoice", DescribeChoice};
        case ParamKind::Checkbox: return {"OfxParamTypeBoolean", DescribeCheckbox};
        case ParamKind::Point: return {"OfxParamTypeDouble2D", DescribePoint};
        default: return {"OfxParamTypeGroup", DescribeGroup};
    }
}

// The id of the row becomes the host's name for the parameter, and ParamNamed finds the row again
// by that id when the host reports a change.
void DefineRow(ParamSet params, const ParamRow& row, const ParamRow* group) {
    const ParamType type = TypeOf(row.kind);
    const PropertySet properties = params.Define(type.name, row.id);
    const auto param = static_cast<Param>(row.diskId);
    properties.Set(property::LABEL, row.label);
    // OpenFX hosts drag the balance wheel through the overlay, so Handle has nothing to choose there.
    if (param == Param::Handle) properties.Set(property::ENABLED, 0);
    if (IsAmong(param, HIDDEN_PARAMS)) properties.Set(property::SECRET, 1);
    if (group) properties.Set(property::PARENT, group->id);
    type.describe(properties, row);
}

// Calls visit(row, group) for every parameter and group, where `group` is null at the top level.
template <class Visit>
void WalkTable(const Visit& visit) {
    const ParamRow* group = nullptr;
    for (const ParamRow& row : ParamTable) {
        // The visit comes before the update, so a group is not its own parent. The rows start G,
        // slider A, end, slider B give the visits (G, null), (A, G) and (B, null). An end goes
        // back to the top level, not to an outer group, so groups cannot be nested in the table.
        if (row.kind != ParamKind::GroupEnd) visit(row, group);
        if (!row.HasValue()) group = row.kind == ParamKind::GroupStart ? &row : nullptr;
    }
}

void DefinePage(ParamSet params) {
    const PropertySet page = params.Define("OfxParamTypePage", "pMain");
    page.Set(property::LABEL, PRODUCT_NAME);
    // Groups may not be children of a page, so a host that lays out by page finds each control here.
    int children = 0;
    // The index grows with the rows that have a value, not with all rows, so the list of children
    // has no gaps.
    for (const ParamRow& row : ParamTable) {
        if (row.HasValue()) page.Set(property::PAGE_CHILD, row.id, children++);
    }
}

// The interact suite is optional, so the host's claim to support overlays is not enough by itself.
bool HostDrawsOverlays() {
    const HostRecord* record = Host().record;
    return record && Host().interacts && PropertySet(record->host).IsOn(property::SUPPORTS_OVERLAYS);
}

}  // namespace

OfxStatus DescribeAction(Effect descriptor) {
    const PropertySet effect = descriptor.Properties();
    effect.Set(property::LABEL, PRODUCT_NAME);
    effect.Set(property::GROUPING, PRODUCT_NAME);
    effect.Set(property::DESCRIPTION, DESCRIPTION);
    effect.Set(property::SUPPORTED_CONTEXTS, "OfxImageEffectContextFilter", 0);
    effect.Set(property::SUPPORTED_CONTEXTS, "OfxImageEffectContextGeneral", 1);
    effect.Set(property::SUPPORTED_DEPTHS, FLOAT_DEPTH);
    // Without tiles the host asks for whole images, not for parts of them.
    effect.Set(property::SUPPORTS_TILES, 0);
    effect.Set(property::HOST_FRAME_THREADING, 0);
    // This lets the host render on several threads at once, even for one instance, so render code
    // must not change shared state without a guard.
    effect.Set(property::THREAD_SAFETY, "OfxImageEffectRenderFullySafe");
    // Allows frames of a clip to be fetched at times other than the one being rendered. The Source
    // clip asks for the same below.
    effect.Set(property::TEMPORAL_ACCESS, 1);
    effect.Set(property::SUPPORTS_CUDA, IsCudaRenderSupported() ? "true" : "false");
    // When one of these controls changes, the host asks for the clip preferences again.
    int slave = 0;
    for (const Param param : FrameVaryingControls())
        effect.Set(property::CLIP_PREFERENCES_SLAVES, RowOf(param).id, slave++);
    if (HostDrawsOverlays()) effect.Set(property::OVERLAY_ENTRY, reinterpret_cast<void*>(OverlayInteractEntry));
    return OfxStatus::Ok;
}

OfxStatus DescribeInContextAction(Effect descriptor) {
    const PropertySet source = descriptor.DefineClip(SOURCE_CLIP);
    source.Set(property::SUPPORTED_COMPONENTS, RGBA_COMPONENTS);
    source.Set(property::TEMPORAL_ACCESS, 1);
    descriptor.DefineClip(OUTPUT_CLIP).Set(property::SUPPORTED_COMPONENTS, RGBA_COMPONENTS);

    const ParamSet params = descriptor.Params();
    if (!params) return OfxStatus::Failed;
    WalkTable([&](const ParamRow& row, const ParamRow* group) { DefineRow(params, row, group); });
    DefinePage(params);
    return OfxStatus::Ok;
}

// Runs when an instance is created and again when Camera Input changes.
void EnableWorkingSpace(Effect instance) {
    const ParamSet params = instance.Params();
    if (params.Has(Param::CameraInput)) params.PropertiesOf(Param::WorkingSpace).Set(property::ENABLED, 1);
}

}  // namespace kornavale::ofx
