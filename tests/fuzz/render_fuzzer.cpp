// The input is a frame's shape, then as many pairs of a parameter and its value as fit. It is rendered on the CPU and
// on the stand-in for CUDA.
#include <bit>
#include <deque>
#include <span>

#include "base/lane_width.h"
#include "fuzz/fuzz_target.h"
#include "hosts/common/frame_setup.h"
#include "hosts/common/host_numbers.h"
#include "render/cpu/render_cpu.h"
#include "render/gpu/device_frames.h"
#include "render/gpu/render_gpu.h"
#include "settings/build_settings.h"
#include "support/test_lut.h"

namespace kornavale {
namespace {

constexpr float EXTREMES[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e-41f, -1, 0, 65504, 1e9f, 3, 40};

// After its end, it gives zeros.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return bytes_.empty(); }
    // Reading past the end consumes nothing and gives 0, so a short input still describes a
    // complete request.
    int Byte() {
        if (AtEnd()) return 0;
        const int byte = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return byte;
    }
    bool Flag() { return Byte() % 2 != 0; }
    // The first byte becomes the highest, and the bits are taken as they are, so four bytes of 255
    // give -1 and negative frame numbers occur.
    int AnyInteger() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
        return std::bit_cast<int>(bits);
    }
    // Mostly within the range, ends included.
    double Number(double least, double most) {
        // With 12 extremes, LAST_STEP is 243: bytes 0 to 243 spread evenly from least to most, and
        // 244 to 255 pick EXTREMES[0] to EXTREMES[11]. An exhausted input therefore gives least.
        constexpr int LAST_STEP = 255 - std::size(EXTREMES);
        const int step = Byte();
        return step <= LAST_STEP ? least + (most - least) * step / LAST_STEP : EXTREMES[step - LAST_STEP - 1];
    }

private:
    std::span<const std::uint8_t> bytes_;
};

struct Clip {
    FrameSize size;
    HostPixelFormat format;
    bool bottomUp;
    int paddingPixels;
    float level, spread;  // of the ordinary values
    float extremeShare;
};

Clip ReadClip(Input& input) {
    // Small frames are quick, and come most often; the largest have room for a scope and its labels.
    const auto length = [&](int longest) {
        // The fourth power favours short lengths: for a longest of 480, byte 0 gives 1, byte 128
        // gives 31 and byte 255 gives 480. The added 1 keeps a frame from being empty.
        return 1 + Truncate((longest - 1) * std::pow(input.Byte() / 255.0f, 4.0f));
    };
    // Braced initialisers run from left to right, so the order of the fields fixes which byte
    // means what. Moving a field changes the meaning of stored inputs.
    return {.size = {length(480), length(270)},
            .format = static_cast<HostPixelFormat>(input.Byte() % (static_cast<int>(HostPixelFormat::BgraHalf) + 1)),
            .bottomUp = input.Flag(),
            .paddingPixels = input.Byte() % 3,
            .level = static_cast<float>(input.Number(0, 1)),
            .spread = input.Byte() / 255.0f,
            .extremeShare = std::pow(input.Byte() / 255.0f, 4.0f)};
}

// Each frame is a block of its own, so that a sanitizer sees any access outside it.
class Frames {
public:
    Frames(const Clip& clip, bool onDevice) : clip_(clip), onDevice_(onDevice) {}

    HostFrame Make(int seed) {
        const FrameSize padded = {clip_.size.width + clip_.paddingPixels, clip_.size.height};
        // The row length of 1 or -1 only tells which way the rows run; the real one comes from
        // packing the padded size.
        const HostFrame model = {nullptr, clip_.bottomUp ? -1 : 1, clip_.format, padded};
        std::vector<std::byte>& bytes = hostMemory_.emplace_back(PackedBytes(model));
        WithLayout(clip_.format, [&]<class Layout>(Layout) { Fill<typename Layout::Channel>(bytes, seed); });
        std::byte* memory = bytes.data();
        if (onDevice_) {
            memory = deviceMemory_.emplace_back(bytes.size(), AllocationKind::Plain).Data();
            Require(cudaMemcpy(memory, bytes.data(), bytes.size(), cudaMemcpyHostToDevice) == cudaSuccess);
        }
        // Cutting the padded frame back to the clip's size leaves paddingPixels of filled memory
        // between the rows.
        return PartOf(PackedLike(model, memory), WholeFrame(clip_.size));
    }

private:
    template <class Channel>
    void Fill(std::span<std::byte> bytes, int seed) const {
        constexpr float WARM_CAST[HOST_CHANNELS] = {1.1f, 1, 0.92f, 1};  // so that there is skin to find
        auto* channels = reinterpret_cast<Channel*>(bytes.data());
        for (int i = 0; i < static_cast<int>(bytes.size() / sizeof(Channel)); ++i) {
            // The same seed gives the same picture. The largest padded frame has 482 x 270 x 4 =
            // 520560 channels, fewer than 1 << 20, so different seeds draw from separate ranges.
            const float draw = Hash(i + (seed << 20));
            float value = clip_.level * WARM_CAST[i % HOST_CHANNELS] + clip_.spread * (draw - 0.5f);
            // The remainder by 29 comes first because 12 is a multiple of the four channels: with
            // i % 12 alone, an extreme would stay tied to one channel. 29 shares no factor with 4,
            // so each can land in any of them.
            if (draw < clip_.extremeShare) value = EXTREMES[i % 29 % std::size(EXTREMES)];
            // Converting a float outside an integer type's range is undefined, so the value is
            // clamped before it is scaled.
            if constexpr (std::is_integral_v<Channel>) value = Clamp01(value) * std::numeric_limits<Channel>::max();
            channels[i] = static_cast<Channel>(value);
        }
    }

    Clip clip_;
    bool onDevice_;
    // A deque does not move its elements when it grows at the end, so frames made earlier stay
    // valid. They point into this memory and must not outlive the Frames object.
    std::deque<std::vector<std::byte>> hostMemory_;
    std::deque<DeviceBuffer> deviceMemory_;
};

struct Request {
    Clip clip;
    int frameNumber;
    float frameRate, renderScale;
    int missingNeighbours;  // a bit for each slot
    bool inPlace, byPoints, withLut;
    HostParamArray params = HostParamArray::Defaults();
};

Request ReadRequest(Input& input) {
    Request request = {.clip = ReadClip(input),
                       .frameNumber = input.AnyInteger(),
                       .frameRate = static_cast<float>(input.Number(0, 120)),
                       .renderScale = RenderScaleOf(input.Number(0, 2), 1),
                       .missingNeighbours = input.Byte(),
                       .inPlace = input.Flag(),
                       .byPoints = input.Flag(),
                       .withLut = input.Flag()};
    request.params.samplePoint = {WithinReach(input.Number(0, request.clip.size.width)),
                                  WithinReach(input.Number(0, request.clip.size.height))};
    // Each turn takes at least the row's byte, so the loop ends. A last row without a value byte
    // gets the low end of its range.
    while (!input.AtEnd()) {
        const ParamRow& row = ParamTable[input.Byte() % PARAM_ROW_COUNT];
        const bool isChoice = row.kind == ParamKind::Choice;
        double value = isChoice ? input.Number(1, ChoiceCount(row)) : input.Number(row.minimum, row.maximum);
        if (row.kind != ParamKind::Float) value = std::round(value);
        // A row that holds no value has still used up its value byte, which keeps the following
        // pairs in step.
        if (row.HasValue()) request.params.Set(row, value);
    }
    return request;
}

void RequireFiniteColours(const HostFrame& frame) {
    for (int y = 0; y < frame.size.height; ++y) {
        for (int x = 0; x < frame.size.width; ++x) {
            const Rgb<float> pixel = FetchHostPixel(frame, x, y);
            Require(std::isfinite(pixel.r) && std::isfinite(pixel.g) && std::isfinite(pixel.b));
        }
    }
}

void Render(const Request& request, bool onDevice) {
    RenderSettings settings;
    settings.frameNumber = request.frameNumber;
    settings.frameRate = request.frameRate;
    settings.renderScale = request.renderScale;
    BuildRenderSettings(request.params, settings);
    if (request.withLut) UseLut(settings, MakeLut(1));

    Frames frames(request.clip, onDevice);
    CompleteSettingsForFrame(settings, frames.Make(0));
    for (int slot = 0; slot < NeighbourSlotsWanted(settings); ++slot) {
        // A set bit leaves its slot unfilled: 5 withholds slots 0 and 2. Slot 0 otherwise repeats
        // the source's picture, as both use seed 0.
        if ((request.missingNeighbours >> slot & 1) == 0) settings.neighbours[slot] = frames.Make(slot % 3);
    }
    // A separate output starts with the source's filling, extremes included, so pixels that the
    // renderer leaves unwritten can fail the check for finite colours.
    const HostFrame output = request.inPlace ? settings.source : frames.Make(0);
    if (onDevice) {
        Require(RenderOnGpu(settings, output) == Status::Ok);
        // The copy read back is a temporary that lives until this statement ends, long enough for
        // the check to read its frame.
        RequireFiniteColours(ReadBackFrame(output).frame);
        EvictCurrentContextLuts();
    } else {
        PointChainRenderer byPoints;
        if (request.byPoints) byPoints = [&] { return RenderFullFrameCpu(settings, output); };
        Require(AnalyseAndRenderOnCpu(settings, output, WholeFrame(output.size), byPoints) == Status::Ok);
        RequireFiniteColours(output);
    }
}

}  // namespace
}  // namespace kornavale

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    using namespace kornavale;
    Input input({bytes, length});
    // The lane width is set outside the request, so it has to be chosen before either render
    // starts.
    UseLaneWidth(COMPILED_LANE_WIDTHS[input.Byte() % std::size(COMPILED_LANE_WIDTHS)]);
    const Request request = ReadRequest(input);
    // Halves come only to the GPU, and whole numbers only to the CPU.
    const HostPixelFormat format = request.clip.format;
    if (format != HostPixelFormat::BgraHalf) Render(request, false);
    if (format != HostPixelFormat::Argb8 && format != HostPixelFormat::Argb16) Render(request, true);
    return 0;
}
