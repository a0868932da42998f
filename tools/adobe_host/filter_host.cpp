/*
 * Drives a GPU filter's entry point the way Premiere would, with an EffectHost as the source of
 * parameters, time and footage. The constructor connects the callbacks, turns the effect's time
 * into ticks and asks the entry for the filter's functions. Rendering by format then creates the
 * instance if need be, asks which neighbours are wanted and hands over the frames as handles. The
 * callbacks find their host through one static pointer, so the host built last is the one that
 * answers. Their answers pass through the current ledger, which notes the call and may refuse it.
 */
#include "adobe_host/filter_host.h"

#include <stdexcept>

namespace kornavale::adobe_host {
namespace {

using premiere::FrameHandle;
using premiere::Result;
using premiere::Ticks;
using premiere::ValueType;

// Divides evenly by the usual frame rates: 10,584,000,000 ticks for a frame at 24 per second,
// 8,475,667,200 at 30000/1001.
constexpr Ticks TICKS_PER_SECOND = 254'016'000'000;
// Not zero, so that clip time and sequence time differ and a filter that confuses them is noticed:
// GetParam rejects a sequence time.
constexpr Ticks CLIP_START = 60 * TICKS_PER_SECOND;  // in the sequence
constexpr std::int32_t NODE_ID = 5;

// A handle is just the address of a Frame, as Render makes it, so the Frame must stay in place
// while the filter holds the handle.
Frame& FrameBehind(FrameHandle handle) { return *reinterpret_cast<Frame*>(handle); }

// The value is worked out before the ledger is asked, but a refused call leaves the filter's
// variable untouched.
template <class Value>
Result Answer(const std::string& call, Value* place, Value value) {
    if (Ledger::Current().Call(call) != Status::Ok) return Result::Failed;
    *place = value;
    return Result::Ok;
}

}  // namespace

struct FilterHost::Callbacks {
    static inline FilterHost* host = nullptr;

    static Result GetDeviceInfo(std::uint32_t, std::uint32_t, premiere::DeviceInfo* info) {
        return Answer("get_device_info", info, {host->framework});
    }

    static Result GetDevicePixels(FrameHandle frame, void** pixels) {
        return Answer("get_device_pixels", pixels, host->effect_.device->PixelsOf(FrameBehind(frame).World()));
    }

    static Result GetBounds(FrameHandle frame, Rect* bounds) {
        return Answer("get_bounds", bounds, WholeFrame(FrameBehind(frame).size));
    }

    static Result GetRowBytes(FrameHandle frame, std::int32_t* rowBytes) {
        return Answer("get_row_bytes", rowBytes, FrameBehind(frame).rowBytes);
    }

    static Result GetPixelFormat(FrameHandle frame, ae::PixelFormat* format) {
        return Answer("get_pixel_format", format, FrameBehind(frame).format);
    }

    // Converts from the effect's units to those of a Premiere segment: choice 3 becomes 2, since
    // these count from 0, and a point at pixel 960 of a width of 1920 becomes 0.5.
    static premiere::ParamValue ValueOf(const ParamRow& row) {
        const EffectHost& effect = host->effect_;
        const auto get = [&](int component) { return effect.Get(static_cast<Param>(row.diskId), component); };
        switch (row.kind) {
            case ParamKind::Float: return {.type = ValueType::Double, .asDouble = get(0)};
            case ParamKind::Choice: return {.type = ValueType::Int32, .asInt32 = static_cast<int>(get(0)) - 1};
            case ParamKind::Point:
                return {.type = ValueType::Point, .asPoint = {get(0) / effect.in.width, get(1) / effect.in.height}};
            // Rows without a value, such as group headings, answer false; the order of the test
            // keeps the effect from being asked for them.
            default: return {.type = ValueType::Boolean, .asBoolean = row.HasValue() && get(0) != 0};
        }
    }

    static Result GetParam(std::int32_t node, std::int32_t index, Ticks time, premiere::ParamValue* value) {
        // Checked ahead of Answer, so a call with the wrong node or time does not reach the
        // ledger's book.
        if (node != NODE_ID || time != host->request.clipTime) return Result::InvalidArguments;
        return Answer("get_param " + std::to_string(index), value, ValueOf(ParamTable.at(index)));
    }

    // Fills in only the colour space; the other results keep what the filter put there. The flag
    // travels in the first element of the ID, where DescribeColour reads it back.
    static Result GetTimelineProperties(std::int32_t, Rect*, std::int32_t*, std::int32_t*, Ticks*, std::int32_t*,
                                        premiere::ColourSpaceId* space) {
        return Answer("get_timeline_properties", space, {host->sceneReferred});
    }

    static Result GetTicksPerSecond(Ticks* ticks) { return Answer("get_ticks_per_second", ticks, TICKS_PER_SECOND); }

    static Result GetColourKind(const premiere::ColourSpaceId*, std::uint32_t* kind) {
        return Answer("get_colour_kind", kind, premiere::DESCRIBED_COLOUR_SPACE);
    }

    static Result DescribeColour(const premiere::ColourSpaceId* space, premiere::ColourDescription* description) {
        return Answer("describe_colour", description, {.sceneReferred = space->front() != 0});
    }

    static const premiere::HostSuites* Connect(FilterHost& newHost) {
        // These tables are static because the ledger and the filter keep pointers to them after
        // Connect has returned.
        static constexpr premiere::GpuDeviceSuite DEVICES = {.getDeviceInfo = GetDeviceInfo,
                                                             .getDevicePixels = GetDevicePixels};
        static constexpr premiere::PPixSuite FRAMES = {
            .getBounds = GetBounds, .getRowBytes = GetRowBytes, .getPixelFormat = GetPixelFormat};
        static constexpr premiere::VideoSegmentSuite SEGMENTS = {.getParam = GetParam,
                                                                 .getTimelineProperties = GetTimelineProperties};
        static constexpr premiere::TimeSuite TIME = {GetTicksPerSecond};
        static constexpr premiere::ColourManagementSuite COLOUR = {.getKind = GetColourKind,
                                                                   .describe = DescribeColour};
        static constexpr premiere::UtilityFunctions UTILITY = {.getBasicSuite = Ledger::Basic};
        static constexpr premiere::HostSuites SUITES = {.utility = &UTILITY};

        host = &newHost;
        Ledger& ledger = host->effect_.ledger;
        ledger.Offer(premiere::GPU_DEVICE_SUITE, DEVICES);
        ledger.Offer(premiere::PPIX_SUITE, FRAMES);
        ledger.Offer(premiere::VIDEO_SEGMENT_SUITE, SEGMENTS);
        ledger.Offer(premiere::TIME_SUITE, TIME);
        ledger.Offer(premiere::COLOUR_MANAGEMENT_SUITE, COLOUR);
        return &SUITES;
    }
};

FilterHost::FilterHost(Entry* entry, EffectHost& effect) : entry_(entry), effect_(effect) {
    instance_ = {.suites = Callbacks::Connect(*this), .nodeId = NODE_ID};
    const ae::InData& in = effect.in;
    // Multiplies before dividing, to keep the frame length exact: a step of 1001 on a scale of
    // 30000 gives 8,475,667,200 ticks.
    request.ticksPerFrame = TICKS_PER_SECOND * in.timeStep / in.timeScale;
    // The division comes first and yields the frame's number: time 6006 with a step of 1001 is
    // frame 6, six frame lengths into the clip.
    request.clipTime = in.currentTime / in.timeStep * request.ticksPerFrame;
    request.sequenceTime = CLIP_START + request.clipTime;
    request.quality = premiere::RenderQuality::High;
    // Takes the horizontal denominator for both directions, so a half-size render, 1/2, gives 2
    // and 2.
    request.downsampleX = request.downsampleY = static_cast<float>(in.downsampleX.denominator);

    std::int32_t index = 0;
    premiere::FilterInfo info = {};
    // A null entry counts as a file without a filter. When this throws, the destructor does not
    // run, so it can rely on entry_ being set.
    if (!entry ||
        entry(premiere::FILTER_INTERFACE_VERSION, &index, true, instance_.suites, &functions_, &info) != Result::Ok) {
        throw std::runtime_error("the file has no GPU filter");
    }
}

FilterHost::~FilterHost() {
    // The instance goes before the entry is told to shut down, because disposing of it still needs
    // the filter's functions.
    if (instance_.privateData) functions_.disposeInstance(&instance_);
    entry_(premiere::FILTER_INTERFACE_VERSION, nullptr, false, instance_.suites, nullptr, nullptr);
}

Result FilterHost::CreateInstance() { return functions_.createInstance(&instance_); }

std::vector<int> FilterHost::Dependencies() {
    std::vector<int> frames;
    premiere::FrameDependency dependency = {};
    // The filter asks for more by changing query, and the loop ends once a call leaves it as it
    // was. If query goes from 0 to 1 and then stays, two frames are listed: the call that leaves
    // it alone counts too. A failed call ends the list but keeps the frames found so far.
    for (std::int32_t query = 0, asked = -1; query != asked;) {
        asked = query;
        if (functions_.getFrameDependencies(&instance_, &request, &query, &dependency) != Result::Ok) break;
        // Sequence time back to a frame of the clip: 60 seconds plus six frame lengths gives 6.
        frames.push_back(static_cast<int>((dependency.sequenceTime - CLIP_START) / request.ticksPerFrame));
    }
    return frames;
}

// The frame itself comes first, then the neighbours in the order given. The output handle starts
// out as that same first frame, so the result is written over the input.
Result FilterHost::Render(Frame& frame, const std::vector<Frame*>& neighbours) {
    auto output = reinterpret_cast<FrameHandle>(&frame);
    std::vector<FrameHandle> frames = {output};
    for (Frame* neighbour : neighbours) frames.push_back(reinterpret_cast<FrameHandle>(neighbour));
    const Result result = functions_.render(&instance_, &request, frames.data(), frames.size(), &output);
    effect_.device->BringBack();
    return result;
}

Picture FilterHost::Render(ae::PixelFormat format) {
    // Private data marks a live instance, so later renders reuse it.
    if (!instance_.privateData && CreateInstance() != Result::Ok) throw std::runtime_error("the filter declined");
    // A copy, since the render writes into it and the effect's footage must stay as it was. The
    // neighbours are passed as pointers to the effect's own frames, which have to outlive the
    // call.
    Frame frame = effect_.Source(effect_.in.currentTime / effect_.in.timeStep, format);
    std::vector<Frame*> neighbours;
    for (const int wanted : Dependencies()) neighbours.push_back(&effect_.Source(wanted, format));
    if (Render(frame, neighbours) != Result::Ok) throw std::runtime_error("the render failed");
    return frame.ToPicture();
}

}  // namespace kornavale::adobe_host
