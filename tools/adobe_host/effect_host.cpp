/*
 * Plays the host's part towards a plug-in: it keeps the parameter list and the frames, sends
 * commands to the entry point and gathers the answers. The constructor runs both set-up commands,
 * Open then loads a shot, and Render may follow as often as wanted. Premiere gets its picture from
 * one command, After Effects from a pre-render and a render, during which the plug-in calls back
 * for layers and output.
 */
#include "adobe_host/effect_host.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kornavale::adobe_host {
namespace {

// A frame rate as the host keeps it: units of time a second, and a frame's length in them.
struct TimeBase {
    std::uint32_t scale;
    std::int32_t step;
};

// Hundredths of a frame hold whole rates and most others exactly; 1001ths hold NTSC's.
TimeBase TimeBaseOf(double framesPerSecond) {
    constexpr double ROUNDING = 1e-6;
    for (const std::int32_t step : {100, 1001}) {
        // A rate of 12.5 gives 1250 units a second and 100 a frame. 24000 / 1001 times 100 is
        // about 2397.6, not whole, but times 1001 it is 24000. The tolerance only absorbs the
        // error of floating point.
        const double units = framesPerSecond * step;
        if (std::abs(units - std::round(units)) < ROUNDING)
            return {static_cast<std::uint32_t>(std::llround(units)), step};
    }
    throw std::runtime_error("the test host cannot hold a rate of " + std::to_string(framesPerSecond) + " exactly");
}

}  // namespace

// The parameter list starts with one record, for the input layer; the plug-in appends the others
// during ParamsSetup. A failed set-up does not throw here but stays in setupStatus, so that a test
// can look at it, and Open refuses to go on.
EffectHost::EffectHost(Entry* entry, ae::Application application, Refusals refusals)
    : ledger(std::move(refusals)),
      params(1),
      format(application == ae::Application::Premiere ? ae::PixelFormat::BgraFloat : ae::PixelFormat::ArgbFloat),
      entry_(entry),
      checksOutInRenderFormat_(application != ae::Application::Premiere) {
    if (!entry) throw std::runtime_error("the plug-in file cannot be loaded");
    in.application = application;
    in.quality = ae::Quality::High;
    ConnectCallbacks();
    setupStatus = Send(ae::Command::GlobalSetup);
    // Parameters are asked for only if the global set-up worked.
    if (setupStatus == Status::Ok) setupStatus = Send(ae::Command::ParamsSetup);
}

// Sent even after a failed set-up. The status is dropped, as a destructor has nobody to report to.
EffectHost::~EffectHost() { static_cast<void>(Send(ae::Command::GlobalSetdown)); }

void EffectHost::Open(const Shot& shot) {
    // A failed set-up leaves the parameter list half made, and the plug-in would read past its end.
    if (setupStatus != Status::Ok) {
        throw std::runtime_error("set-up failed with status " + std::to_string(static_cast<int>(setupStatus)) + ": " +
                                 out.message);
    }
    // The host states the full size and the reduction separately: a shot 640 wide at a scale of
    // 0.5 gives a shrink of 2, a width of 1280 and a downsampling of 1/2. Rounding makes a third
    // come out as 3.
    const auto shrink = static_cast<std::uint32_t>(std::lround(1 / shot.renderScale));
    shot_ = shot;
    // Frames are kept by number and format only, so those of an earlier shot's size have to go.
    sources_.clear();
    in.width = shot.size.width * shrink;
    in.height = shot.size.height * shrink;
    in.downsampleX = in.downsampleY = {1, shrink};
    const TimeBase time = TimeBaseOf(shot.frameRate);
    in.timeStep = time.step;
    in.timeScale = time.scale;
    // FrameAt divides by the same step: frame 12 at 24 a second is time 1200, and gives 12 again.
    in.currentTime = shot.frame * time.step;
    // Parameters that the shot does not name keep the values they had.
    for (const ParamValue& value : shot.values) Assign(value);
}

void EffectHost::Assign(const ParamValue& value) {
    ae::ParamDef& record = params.at(value.row->hostIndex);
    // For a point this is the x coordinate, and the second number is y; the other kinds use only
    // this one.
    const double number = value.numbers.at(0);
    switch (value.row->kind) {
        case ParamKind::Choice: record.popup.value = static_cast<int>(number); break;
        case ParamKind::Checkbox: record.checkbox.value = static_cast<int>(number); break;
        case ParamKind::Point:
            record.point.x = static_cast<ae::Fixed>(number * ae::FIXED_ONE);
            record.point.y = static_cast<ae::Fixed>(value.numbers.at(1) * ae::FIXED_ONE);
            break;
        default: record.slider.value = number;
    }
}

void EffectHost::Set(std::string_view words) {
    Shot changes;
    // All the words are read before the first value is assigned, so a word that throws leaves the
    // parameters untouched.
    for (const ParamValue& value : changes.Read(words).values) Assign(value);
}

double EffectHost::Get(Param param, int component) const {
    const ae::ParamDef& record = params.at(RowOf(param).hostIndex);
    switch (record.type) {
        case ae::ParamType::Popup: return record.popup.value;
        case ae::ParamType::Checkbox: return record.checkbox.value;
        case ae::ParamType::Point: return (component == 0 ? record.point.x : record.point.y) / ae::FIXED_ONE;
        default: return record.slider.value;
    }
}

std::set<Param> EffectHost::Edit(std::string_view word) {
    Set(word);
    // The word is read a second time only to learn which record it names.
    ae::UserChangedParamExtra extra = {Shot().Read(word).values.at(0).row->hostIndex};
    // A host reports changes only for supervised parameters. For others the value is set, but the
    // plug-in hears nothing and the answer is empty.
    if (!(params[extra.paramIndex].flags & ae::SUPERVISE)) return {};
    // Cleared first, so that flags found afterwards come from this edit.
    for (ae::ParamDef& record : params) record.changeFlags = 0;
    if (Send(ae::Command::UserChangedParam, &extra) != Status::Ok) throw std::runtime_error("the edit failed");
    std::set<Param> changed;
    for (const ParamRow& row : ParamTable) {
        if (row.HasValue() && params[row.hostIndex].changeFlags) changed.insert(static_cast<Param>(row.diskId));
    }
    return changed;
}

// Every command reaches the plug-in here. Only Render and UserChangedParam get the real records;
// QueryDynamicFlags gets nonsense and the rest get null pointers. That also keeps ParamsSetup
// sound, since AddParam grows params during the call and may move its records.
Status EffectHost::Send(ae::Command command, void* extra, ae::LayerDef* output) {
    std::vector<ae::ParamDef*> list;
    const bool getsParams = command == ae::Command::Render || command == ae::Command::UserChangedParam;
    // Records that a plug-in must not read: every box ticked, every slider far past its end.
    std::vector<ae::ParamDef> nonsense(command == ae::Command::QueryDynamicFlags ? params.size() : 0);
    for (ae::ParamDef& record : nonsense) std::memset(&record, 0x55, sizeof record);
    for (std::size_t index = 0; index < params.size(); ++index) {
        list.push_back(getsParams ? &params[index] : nonsense.empty() ? nullptr : &nonsense[index]);
    }
    return entry_(command, &in, &out, list.data(), output, extra);
}

// Drawn once for each frame and format. The reference holds until the next Open, because a map
// does not move its entries when others are added.
Frame& EffectHost::Source(int frame, ae::PixelFormat wanted) {
    if (!sources_.contains({frame, wanted}))
        sources_.insert({{frame, wanted}, Frame(footage(shot_.size, frame), wanted)});
    return sources_.at({frame, wanted});
}

Status EffectHost::Render(Frame& output) {
    // Set for both routes: Premiere is handed this world directly, After Effects' plug-in fetches
    // it through CheckoutOutput.
    outputWorld_ = output.World();
    if (in.application != ae::Application::Premiere) return SmartRender(output);
    // Premiere's render finds its input in the parameter list, so the layer has to be in place
    // before the command.
    params[ae::INPUT_LAYER].layer = Source(shot_.frame, lentAs.value_or(format)).World();
    return Send(ae::Command::Render, nullptr, &outputWorld_);
}

Status EffectHost::SmartRender(Frame& output) {
    // An output smaller than the frame asks for its own part: 100 by 50 at origin 20, 10 covers
    // columns 20 to 119 and rows 10 to 59.
    const ae::RenderRequest request = {Moved(WholeFrame(output.size), in.outputOriginX, in.outputOriginY)};
    const ae::PreRenderInput preInput = {.outputRequest = request, .framework = framework};
    // Ids promised to an earlier render no longer count; the plug-in must check its layers out
    // again in this pre-render.
    promisedFrames_.clear();
    // Also forgets the previous render's data, which was deleted at its end and must not be
    // deleted twice.
    preRendered = {};
    ae::PreRenderExtra preExtra = {&preInput, &preRendered, &PRE_RENDER_CALLBACKS};
    Status status = Send(ae::Command::SmartPreRender, &preExtra);
    if (status == Status::Ok) {
        const ae::SmartRenderInput input = {
            .outputRequest = request, .preRenderData = preRendered.preRenderData, .framework = framework};
        ae::SmartRenderExtra extra = {&input, &SMART_RENDER_CALLBACKS};
        // The plug-in decides this in its pre-render, through the flag.
        const bool onGpu = preRendered.flags & ae::GPU_RENDER_POSSIBLE;
        status = Send(onGpu ? ae::Command::SmartRenderGpu : ae::Command::SmartRender, &extra);
        // Done after a failed render too, so that the device memory is freed.
        if (device) device->BringBack();
    }
    // The data must outlive the render command, which reads it. It is deleted even if a step
    // failed, by the function that the plug-in supplied with it.
    if (preRendered.preRenderData) preRendered.deletePreRenderData(preRendered.preRenderData);
    return status;
}

Picture EffectHost::Render() {
    // The output is made in the host's render format, and converted to a Picture only after a
    // successful render.
    Frame output(Picture(shot_.size), format);
    if (Render(output) != Status::Ok) throw std::runtime_error("the render failed");
    return output.ToPicture();
}

}  // namespace kornavale::adobe_host
