/*
 * Runs one copy of the described effect. The constructor fills in its clips and parameters and
 * then has the plug-in create its instance; the destructor has it destroyed. During a render the
 * plug-in calls back into FetchImage, which hands it a kept source frame or the caller's output
 * picture. The output is found through a thread-local pointer, so threads can render at once. The
 * Host is held by reference and must outlive the Instance.
 */
#include "ofx_host/instance.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "hosts/common/host_numbers.h"

namespace kornavale::ofx_host {
namespace {

// Where the render on this thread is going.
thread_local Picture* renderTarget = nullptr;

// Point defaults are fractions of the region: 0.5, 0.5 on a region of 1920 x 1080 becomes 960,
// 540. A parameter without a default gets no values.
std::vector<double> DefaultOf(const Parameter& parameter, ofx::CanonicalRect region) {
    const auto found = parameter.properties.find("OfxParamPropDefault");
    if (found == parameter.properties.end()) return {};
    const Values& values = found->second;
    if (parameter.IsInteger()) return {1.0 * std::get<int>(values.at(0))};
    if (parameter.type == "OfxParamTypeDouble") return {std::get<double>(values.at(0))};
    return {std::get<double>(values.at(0)) * region.x2, std::get<double>(values.at(1)) * region.y2};
}

Properties ImageOf(Picture& picture) {
    if (picture.size.IsEmpty()) return {};
    return {{"OfxImagePropData", {static_cast<void*>(picture.pixels.data())}},
            {"OfxImagePropRowBytes", {picture.RowBytes()}},
            {"OfxImagePropBounds", {0, 0, picture.size.width, picture.size.height}},
            {"OfxImageEffectPropPixelDepth", {"OfxBitDepthFloat"}},
            {"OfxImageEffectPropComponents", {"OfxImageComponentRGBA"}}};
}

}  // namespace

Instance::Instance(const Host& host, const Shot& shot, Footage footage)
    : effect(host.Descriptor()),
      region{0, 0, shot.size.width / shot.renderScale, shot.size.height / shot.renderScale},
      host_(host),
      shot_(shot),
      footage_(std::move(footage)) {
    if (host.LoadStatus() != OfxStatus::Ok) throw std::runtime_error("the plug-in did not load");
    // The copied descriptor holds null here and in its clips and parameters, and the suites reach
    // the Instance through these pointers.
    effect.instance = this;
    for (auto& [name, clip] : effect.clips) {
        clip.instance = this;
        clip.properties["OfxImageEffectPropFrameRate"] = {shot.frameRate};
        clip.properties["OfxImagePropPixelAspectRatio"] = {1.0};
    }
    for (auto& [name, parameter] : effect.parameters) {
        parameter.instance = this;
        parameter.value = DefaultOf(parameter, region);
    }
    // Done before the create action, so the plug-in finds the shot's values in place and gets no
    // change message for them.
    for (const ParamValue& value : shot.values) Assign(value);
    Send("OfxActionCreateInstance");
}

Instance::~Instance() { Send("OfxActionDestroyInstance"); }

OfxStatus Instance::Send(const char* action, Properties inArgs, Properties* outArgs) {
    return host_.Send(action, &effect, std::move(inArgs), outArgs);
}

Properties Instance::ClipPreferences() {
    Properties answer = {{"OfxImageEffectFrameVarying", {0}}, {"OfxImageEffectPropFrameRate", {shot_.frameRate}}};
    if (Send("OfxImageEffectActionGetClipPreferences", {}, &answer) != OfxStatus::Ok) return {};
    return answer;
}

// The clip's property and the region must change together: 1920 pixels at an aspect of 2 and full
// scale span 3840 units.
void Instance::SetPixelAspect(double aspect) {
    effect.clips.at("Source").properties["OfxImagePropPixelAspectRatio"] = {aspect};
    region.x2 = region.x1 + shot_.size.width * aspect / shot_.renderScale;
}

// Choices are stored from 0 but read from 1, so the bool adds 1 for a choice and 0 for other
// kinds.
double Instance::Get(Param param, int component) const {
    const Parameter& parameter = effect.parameters.at(RowOf(param).id);
    return parameter.value.at(component) + parameter.IsChoice();
}

void Instance::Assign(const ParamValue& value) {
    Parameter& parameter = effect.parameters.at(value.row->id);
    parameter.value = value.numbers;
    parameter.value.at(0) -= parameter.IsChoice();
}

void Instance::Set(std::string_view words) {
    Shot changes;
    for (const ParamValue& value : changes.Read(words).values) Assign(value);
}

OfxStatus Instance::Edit(Param param, double value, const char* reason) {
    Assign({&RowOf(param), {value}});
    return SendChange(RowOf(param).id, reason);
}

void Instance::OnSetByPlugin(const Parameter& parameter) {
    std::ostringstream event;
    event.precision(9);
    event << "set " << parameter.name << '=' << parameter.value.at(0) + parameter.IsChoice();
    if (parameter.value.size() > 1) event << ',' << parameter.value[1];
    // Recorded before the change is sent, so a set that the plug-in makes in answer comes later in
    // the list.
    events.push_back(event.str());
    // Real hosts too call the plug-in again from inside its own set.
    SendChange(parameter.name, "OfxChangePluginEdited");
}

OfxStatus Instance::SendChange(const std::string& name, const char* reason) {
    return Send("OfxActionInstanceChanged",
                {{"OfxPropName", {name}}, {"OfxPropChangeReason", {reason}}, {"OfxPropTime", {Time()}}});
}

OfxStatus Instance::Render(Picture& output, Properties arguments) {
    // Insert leaves keys that are already there, which is how the caller's arguments win over the
    // usual ones.
    arguments.insert({{"OfxPropTime", {Time()}},
                      {"OfxImageEffectPropRenderScale", {shot_.renderScale, shot_.renderScale}},
                      {"OfxImageEffectPropRenderWindow", {0, 0, output.size.width, output.size.height}}});
    renderTarget = &output;
    const OfxStatus status = Send("OfxImageEffectActionRender", std::move(arguments));
    renderTarget = nullptr;
    return status;
}

Picture Instance::Render() {
    Picture output(shot_.size);
    if (Render(output) != OfxStatus::Ok) throw std::runtime_error("the render failed");
    return output;
}

Picture& Instance::Source(int frame) {
    // The lock is held while the footage draws, so threads that ask for the same frame share one
    // drawing. Map nodes do not move, so the reference stays good after the lock is released and
    // other frames are added.
    const std::lock_guard lock(sourcesLock_);
    if (!sources_.contains(frame)) sources_[frame] = footage_(shot_.size, frame);
    return sources_[frame];
}

Properties Instance::FetchImage(const std::string& clip, double time) {
    // Outside a render on this thread there is no output picture, and the empty set makes GetImage
    // fail.
    if (clip == "Output" && !renderTarget) return {};
    Properties image = ImageOf(clip == "Output" ? *renderTarget : Source(FrameAtTime(time)));
    if (onFetch) onFetch(clip, time, image);
    return image;
}

}  // namespace kornavale::ofx_host
