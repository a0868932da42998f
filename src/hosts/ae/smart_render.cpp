/*
 * Takes one After Effects frame from checkout to finished pixels. SmartRender unpacks the record
 * that pre-render left and gives it to a FrameRender, whose Run checks the worlds out, renders
 * them on the CPU or through CUDA, and checks them in again. Steps report failure either by
 * returning a Status or by throwing one, and Run brings both to a single result. The settings are
 * completed in place inside the pre-render record, so the worlds must be checked out and their
 * format known before either render path starts.
 */
#include "hosts/ae/smart_render.h"

#include "hosts/ae/failure.h"
#include "hosts/ae/frames.h"
#include "hosts/ae/iterate.h"
#include "hosts/ae/suite_scope.h"
#include "hosts/common/frame_setup.h"
#include "render/cpu/render_cpu.h"

namespace kornavale::ae {
namespace {

// One smart render, and the worlds that it has checked out.
class FrameRender {
public:
    FrameRender(const InData& in, OutData& out, const SmartRenderExtra& extra, PreRenderData& data)
        : in_(in), out_(out), extra_(extra), data_(data) {}

    Status Run(Processor processor) {
        const Status status = StatusOf([&] {
            CheckOutWorlds();
            return processor == Processor::Gpu ? RenderDeviceWorlds() : RenderHostWorlds();
        });
        // Check-in comes after a failed render too, because StatusOf turns a thrown Status into a
        // returned one. The render's own status goes first, so it is the one reported if both
        // fail.
        return FirstFailure(status, CheckInWorlds());
    }

private:
    void CheckOutWorlds() {
        ThrowIfFailed(calls_.checkoutLayerPixels(in_.effectRef, INPUT_CHECKOUT_ID, &input_));
        ThrowIfFailed(calls_.checkoutOutput(in_.effectRef, &output_));
        // An Ok status alone is not taken as proof of a world: both pointers are dereferenced from
        // here on.
        if (!input_ || !output_) throw Status::UnusableFrame;
        // The suite is held only until the end of this statement. The input's format then stands
        // for the output and the neighbours as well, which are not asked for theirs.
        ThrowIfFailed(AefxSuiteScope(in_, out_, WORLD_SUITE)->getPixelFormat(input_, &format_));
        for (int slot = 0; slot < MOST_NEIGHBOURS; ++slot) {
            if (data_.promisedNeighbours[slot]) CheckOutNeighbour(slot);
        }
    }

    // The temporal denoise makes do with the neighbours it gets.
    void CheckOutNeighbour(int slot) {
        LayerDef* world = nullptr;
        if (calls_.checkoutLayerPixels(in_.effectRef, NeighbourCheckoutId(slot), &world) != Status::Ok || !world)
            return;
        if (SizeOf(*world) == SizeOf(*input_)) {
            neighbours_[slot] = world;
        } else {
            // A neighbour of another size, say 960 by 540 beside a 1920 by 1080 input, goes back
            // at once. Its slot stays null, so CheckInWorlds does not check it in a second time.
            ThrowIfFailed(CheckIn(NeighbourCheckoutId(slot)));
        }
    }

    Status CheckIn(std::int32_t checkoutId) const { return calls_.checkinLayerPixels(in_.effectRef, checkoutId); }

    // The check-in is an argument of FirstFailure, so it is made whatever the status so far: one
    // failure does not keep the remaining worlds checked out.
    Status CheckInWorlds() const {
        Status status = Status::Ok;
        for (int slot = 0; slot < MOST_NEIGHBOURS; ++slot) {
            if (neighbours_[slot]) status = FirstFailure(status, CheckIn(NeighbourCheckoutId(slot)));
        }
        return FirstFailure(status, CheckIn(INPUT_CHECKOUT_ID));
    }

    // The part of the input that the output shows.
    Rect OutputRect() const { return Moved(WholeFrame(SizeOf(*output_)), in_.outputOriginX, in_.outputOriginY); }
    // An output as large as the input passes only at origin 0, 0. With an origin of 10, 0 it has
    // the right size but shows another part, and fails.
    bool OutputIsWholeFrame() const { return OutputRect() == WholeFrame(SizeOf(*input_)); }

    Status RenderHostWorlds() {
        const std::optional<HostPixelFormat> format = CpuFormatOf(format_);
        if (!format) return Status::UnusableFrame;
        const HostFrame source = FrameOf(*input_, *format), output = FrameOf(*output_, *format);
        if (!IsUsableOnCpu(source) || !IsUsableOnCpu(output)) return Status::UnusableFrame;
        // Must come before the loop, because it empties the neighbour slots that the loop fills.
        CompleteSettingsForFrame(settings_, source);
        for (int slot = 0; slot < MOST_NEIGHBOURS; ++slot) {
            const HostFrame neighbour = neighbours_[slot] ? FrameOf(*neighbours_[slot], *format) : HostFrame();
            // An empty HostFrame is not usable, so a missing neighbour and an unreadable one both
            // just leave their slot empty.
            if (IsUsableOnCpu(neighbour)) settings_.neighbours[slot] = neighbour;
        }
        // The host's iterate pairs the two worlds' pixels from their top left corners, which suits only a whole frame.
        if (!OutputIsWholeFrame()) return AnalyseAndRenderOnCpu(settings_, output, OutputRect());
        // The callback is used only if the look needs no spatial stage, and by then the frame has
        // been analysed.
        return AnalyseAndRenderOnCpu(settings_, output, OutputRect(), [&] {
            // Neighbouring pixels share most of grain's work: one at a time, an HD frame would take many seconds.
            if (settings_.grainOn) return RenderFullFrameCpu(settings_, output);
            return IteratePointChain(in_, out_, settings_, *input_, *output_);
        });
    }

    Status RenderDeviceWorlds() {
        if (format_ != PixelFormat::GpuBgraFloat) return Status::UnrecognisedFormat;
        if (extra_.input->framework != GpuFramework::Cuda) return Status::UnusableFrame;
        const AefxSuiteScope device(in_, out_, GPU_DEVICE_SUITE);
        // The world record supplies size and row step, while the pixel address comes from the
        // device suite. The status is returned, not thrown, so that a lost neighbour can be
        // skipped where a lost input or output ends the render.
        const auto findOnDevice = [&](LayerDef& world, HostFrame& frame) {
            frame = {nullptr, world.rowBytes, HostPixelFormat::BgraFloat, SizeOf(world)};
            return device->getGpuWorldData(in_.effectRef, &world, &frame.pixels);
        };
        HostFrame source, output;
        ThrowIfFailed(findOnDevice(*input_, source));
        ThrowIfFailed(findOnDevice(*output_, output));
        // RenderOnGpu takes no rectangle, so an output that shows part of the frame is refused
        // here.
        if (!IsUsableOnDevice(source) || !IsUsableOnDevice(output) || !OutputIsWholeFrame())
            return Status::UnusableFrame;
        CompleteSettingsForFrame(settings_, source);
        for (int slot = 0; slot < MOST_NEIGHBOURS; ++slot) {
            HostFrame neighbour;
            if (neighbours_[slot] && findOnDevice(*neighbours_[slot], neighbour) == Status::Ok &&
                IsUsableOnDevice(neighbour)) {
                settings_.neighbours[slot] = neighbour;
            }
        }
        return RenderOnGpu(settings_, output);
    }

    const InData& in_;
    OutData& out_;
    const SmartRenderExtra& extra_;
    // Members are initialised in the order of their declaration: extra_ has to stay above this
    // one, and data_ above settings_.
    const SmartRenderCallbacks& calls_ = *extra_.callbacks;
    PreRenderData& data_;
    RenderSettings& settings_ = data_.settings;
    LayerDef* input_ = nullptr;
    LayerDef* output_ = nullptr;
    // A pointer here is a check-in still owed. Null means that nothing is held for the slot.
    std::array<LayerDef*, MOST_NEIGHBOURS> neighbours_ = {};
    PixelFormat format_ = PixelFormat::Invalid;
};

}  // namespace

Status SmartRender(const InData& in, OutData& out, const SmartRenderExtra& extra, Processor processor) {
    auto* const data = static_cast<PreRenderData*>(extra.input->preRenderData);
    return data ? FrameRender(in, out, extra, *data).Run(processor) : Status::InternalFailure;
}

}  // namespace kornavale::ae
