/*
 * Answers the host's questions about frames and carries out its renders. A FrameRender lives for
 * one action: Run fetches source and output, completes the settings, adds neighbouring frames and
 * then hands over to the CPU or the GPU. The frame request and the render settings both consult
 * TemporalReason, so a quick render asks for no extra frames and its settings say why. Renders on
 * different threads each work on their own FrameRender and its settings.
 */
#include "hosts/ofx/render.h"

#include <cstring>

#include "hosts/common/frame_setup.h"
#include "hosts/common/host_numbers.h"
#include "hosts/ofx/colourspace.h"
#include "hosts/ofx/image.h"
#include "hosts/ofx/read_params.h"
#include "render/gpu/render_gpu.h"
#include "settings/frame_varying.h"

namespace kornavale::ofx {
namespace {

// The interface makes this flag a text, but a host may well take it for an integer like the draft flag.
bool IsThumbnail(PropertySet inArgs) {
    // When the text is present it decides alone: anything but exactly "true" means no thumbnail,
    // whatever the integer says.
    const std::optional<std::string> text = inArgs.Get(property::THUMBNAIL_TEXT);
    return text ? text == "true" : inArgs.IsOn(property::THUMBNAIL_INTEGER);
}

// Quick renders are not worth fetching other frames for.
std::optional<TemporalStatus> TemporalReason(PropertySet inArgs) {
    // Draft is tested first, so a draft thumbnail is reported as DraftRender.
    if (inArgs.IsOn(property::DRAFT)) return TemporalStatus::DraftRender;
    if (IsThumbnail(inArgs)) return TemporalStatus::Thumbnail;
    return std::nullopt;
}

// How many frames on either side the temporal denoise would read.
int TemporalRadius(Effect instance, PropertySet inArgs, double time) {
    if (TemporalReason(inArgs)) return 0;
    return TemporalRadiusWanted([&](Param param) { return instance.Params().Get(param, time); });
}

float RenderScale(PropertySet inArgs) {
    const auto [across, down] = inArgs.Get(property::RENDER_SCALE).value_or(std::array{1.0, 1.0});
    return RenderScaleOf(across, down);
}

// Where an effect has no picture, hosts expect transparent black.
void ClearOutside(const HostFrame& frame, Rect kept) {
    for (int y = 0; y < frame.size.height; ++y) {
        for (int x = 0; x < frame.size.width; ++x) {
            // PartOf a one-pixel rectangle yields that pixel's address, and the format tells how
            // many bytes to zero.
            if (!kept.Contains(x, y))
                std::memset(PartOf(frame, {x, y, x + 1, y + 1}).pixels, 0, PixelBytes(frame.format));
        }
    }
}

// One render action. It holds the host's images until it ends.
class FrameRender {
public:
    FrameRender(Effect instance, PropertySet inArgs)
        : instance_(instance), inArgs_(inArgs), time_(inArgs.Get(property::TIME).value_or(0)) {}

    Status Run() {
        const std::optional<Image> source = Image::Fetch(sourceClip_, time_);
        if (!source) return Status::UnusableFrame;
        const std::optional<Image> output = Image::Fetch(outputClip_, time_);
        if (!output) return Status::UnusableFrame;
        // Both frames are checked before any settings are built, so an unsuitable pitch ends the
        // render early.
        if (!IsUsable(source->Frame()) || !IsUsable(output->Frame())) return Status::UnusableFrame;
        // Must come before FetchNeighbours and the choice of render below, which read the settings
        // it fills in.
        SetUp(source->Frame());
        FetchNeighbours();
        const Rect place = output->PlaceIn(*source);
        if (!onGpu_) return RenderOnCpu(output->Frame(), place);
        // The plain GPU render is for an output that covers the source exactly; any other
        // placement goes through the window version.
        return place == WholeFrame(settings_.source.size) ? RenderOnGpu(settings_, output->Frame())
                                                          : RenderWindowOnGpu(settings_, output->Frame(), place);
    }

private:
    // The demand for a pitch of whole pixels applies to the GPU alone; a CPU render takes any
    // pitch.
    bool IsUsable(const HostFrame& frame) const { return !onGpu_ || HasWholePixelPitch(frame); }

    void SetUp(const HostFrame& source) {
        settings_.frameNumber = FrameAtTime(time_);
        settings_.frameRate = static_cast<float>(outputClip_.properties.Get(property::FRAME_RATE).value_or(0));
        settings_.temporalReason = TemporalReason(inArgs_);
        BuildSettingsFromHostParams(instance_, time_, inArgs_.IsOn(property::DRAFT), source.size, settings_);
        settings_.renderScale = RenderScale(inArgs_);
        settings_.hostColourKind =
            ClassifyOfxColourspace(sourceClip_.properties.Get(property::COLOURSPACE).value_or(""));
        // Comes last, when the parameters, render scale and colourspace are already in the
        // settings.
        CompleteSettingsForFrame(settings_, source);
    }

    void FetchNeighbours() {
        for (int slot = 0; slot < NeighbourSlotsWanted(settings_); ++slot) {
            std::optional<Image> image = Image::Fetch(sourceClip_, time_ + NeighbourOffset(slot));
            // A neighbour that is missing, differs in size or is unusable leaves its slot unset,
            // and the render goes on without it.
            if (!image || image->Frame().size != settings_.source.size || !IsUsable(image->Frame())) continue;
            // The settings refer to the image's pixels, so the image is then moved into
            // neighbours_ to stay held for the whole render. The frame is taken before the move,
            // which gives the image away.
            settings_.neighbours[slot] = image->Frame();
            neighbours_[slot] = std::move(image);
        }
    }

    // The output lies at `place` in the source's pixels. It follows the render window, which may reach beyond them.
    Status RenderOnCpu(const HostFrame& output, Rect place) {
        // With a source 1920 wide and an output from -10 to 1910, shown runs from 0 to 1910 in
        // source pixels, and covered from 10 to 1920 in output pixels.
        const Rect shown = Intersection(place, WholeFrame(settings_.source.size));
        const Rect covered = Moved(shown, -place.left, -place.top);
        // A window wholly outside the picture needs no render, only clearing.
        if (!shown.IsEmpty()) {
            const Status status = AnalyseAndRenderOnCpu(settings_, PartOf(output, covered), shown);
            if (status != Status::Ok) return status;
        }
        // When the whole window lies within the source, every pixel has been rendered and there is
        // nothing to clear.
        if (shown != place) ClearOutside(output, covered);
        return Status::Ok;
    }

    // Members are initialised in the order of their declaration. onGpu_ reads inArgs_ and the
    // clips read instance_, so those two must stay above them.
    const Effect instance_;
    const PropertySet inArgs_;
    const double time_;
    const bool onGpu_ = inArgs_.IsOn(property::CUDA_ENABLED);
    const Clip sourceClip_ = instance_.FindClip(SOURCE_CLIP);
    const Clip outputClip_ = instance_.FindClip(OUTPUT_CLIP);
    // Declared before settings_, so the images are released only after the settings that refer to
    // them are gone.
    std::array<std::optional<Image>, MOST_NEIGHBOURS> neighbours_;
    RenderSettings settings_;
};

}  // namespace

OfxStatus GetClipPreferencesAction(Effect instance, PropertySet outArgs) {
    if (!outArgs) return OfxStatus::ReplyDefault;
    // Read without a time, since this answer is for the clip and not for one frame.
    outArgs.Set(property::FRAME_VARYING, LookVariesByFrame(instance.Params().Values(std::nullopt)) ? 1 : 0);
    return OfxStatus::Ok;
}

OfxStatus GetFramesNeededAction(Effect instance, PropertySet inArgs, PropertySet outArgs) {
    if (!inArgs || !outArgs) return OfxStatus::ReplyDefault;
    const double time = inArgs.Get(property::TIME).value_or(0);
    const int radius = TemporalRadius(instance, inArgs, time);
    // With no neighbours wanted, the host's default stands, which is the frame being rendered.
    if (radius == 0) return OfxStatus::ReplyDefault;
    // At time 10 with a radius of 2, the host is asked for frames 8 to 12.
    outArgs.Set(property::SOURCE_FRAME_RANGE, {time - radius, time + radius});
    return OfxStatus::Ok;
}

OfxStatus RenderAction(Effect instance, PropertySet inArgs) {
    // The host learns only that the render failed; the particular Status ends here.
    return FrameRender(instance, inArgs).Run() == Status::Ok ? OfxStatus::Ok : OfxStatus::Failed;
}

}  // namespace kornavale::ofx
