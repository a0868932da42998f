#include <optional>

#include "render/gpu/gpu_fixture.h"

namespace kornavale {
namespace {

using namespace cuda_stand_in;
using Outcomes = std::vector<std::string>;

// The whole chain launches more kernels than this, on any shot here.
constexpr std::size_t FEW_KERNELS = 25;

double MeanDistance(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) sum += std::abs(a.pixels[i][channel] - b.pixels[i][channel]);
    }
    return sum / (3.0 * a.pixels.size());
}

class GpuFailures : public GpuTest {
protected:
    // What comes of a render in place when `count` calls fail, from its first call on, then from its second...
    Outcomes FailEach(Call call, long count = 1) {
        const Picture healthy = [&] {
            GpuShot gpu = SetUpShot();
            EXPECT_EQ(Render(gpu), Status::Ok);
            return Result(gpu).Read();
        }();
        for (Outcomes outcomes;;) {
            EvictCurrentContextLuts();
            EXPECT_EQ(LiveAllocations(), 0u);
            GpuShot gpu = SetUpShot();
            const Picture untouched = Result(gpu).Read();
            Status status = Status::Ok;
            {
                const FailingCall failure(call, static_cast<long>(outcomes.size()), count);
                status = Render(gpu);
                if (!failure.Happened()) return outcomes;
            }
            EXPECT_EQ(cudaGetLastError(), cudaSuccess);
            if (status == Status::OutOfMemory) {
                EXPECT_TRUE(Result(gpu).Read() == untouched) << "the frame was written to";
            }
            outcomes.push_back(Describe(status, gpu, healthy));
        }
    }

    Shot shot = Shot(PictureCase("whole/every-module")).Read("size=320x18 p72=0.5 p407=1 p341=0");
    // Where the output lies in the source, for a render into a window of it; else the render is in place.
    std::optional<Rect> window;

private:
    GpuShot SetUpShot() const {
        GpuShot gpu(shot);
        UseLut(gpu.settings, MakeLut(1, 2));
        return gpu;
    }

    Status Render(GpuShot& gpu) const {
        return window ? RenderWindowOnGpu(gpu.settings, gpu.output.Frame(), *window)
                      : GpuRenderDriver(gpu.settings, gpu.source.Frame());
    }

    const DevicePicture& Result(const GpuShot& gpu) const { return window ? gpu.output : gpu.source; }

    std::string Describe(Status status, const GpuShot& gpu, const Picture& healthy) const {
        const Picture picture = Result(gpu).Read();
        if (status != Status::Ok) {
            return std::to_string(static_cast<int>(status));
        }
        const TemporalReport& temporal = gpu.settings.temporal;
        if (temporal.status == TemporalStatus::OutOfMemory) return "no noise plane";
        if (temporal.status == TemporalStatus::DuplicateFrames) return "all duplicates";
        if (temporal.kept == 1) return "one neighbour";
        return AreAlike(picture, healthy) ? "same" : MeanDistance(picture, healthy) < 0.02 ? "simpler" : "broken";
    }
};

TEST_F(GpuFailures, OneAllocation) {
    // The LUT, the source copy and the first picture each have a second try. Then come the second picture; the luma,
    // linear, pre-negative and blur planes; the noise plane, the neighbours and their comparison.
    EXPECT_EQ(FailEach(Call::Allocation), (Outcomes{"same", "same", "same", "4", "same", "same", "simpler", "same",
                                                    "no noise plane", "one neighbour", "one neighbour", "same"}));
}

TEST_F(GpuFailures, TwoAllocationsInARow) {
    EXPECT_EQ(FailEach(Call::Allocation, 2),
              (Outcomes{"4", "4", "4", "4", "same", "simpler", "simpler", "no noise plane", "no noise plane",
                        "all duplicates", "one neighbour", "all duplicates"}));
}

TEST_F(GpuFailures, Copies) {
    // The LUT, the source, and the comparison's flags there and back.
    EXPECT_EQ(FailEach(Call::Copy), (Outcomes{"same", "4", "all duplicates", "all duplicates"}));
    EXPECT_EQ(FailEach(Call::Copy, 2).at(0), "4");
}

TEST_F(GpuFailures, AnyLaunch) {
    shot.Read("size=17x3 p341=0.5");
    const Outcomes outcomes = FailEach(Call::Launch);
    EXPECT_GT(outcomes.size(), FEW_KERNELS);
    EXPECT_EQ(outcomes, Outcomes(outcomes.size(), "512"));
}

TEST_F(GpuFailures, TheAuraIsSampledWithoutItsPlanes) {
    shot.Read("p341=0.5");
    const Outcomes outcomes = FailEach(Call::Allocation);
    EXPECT_EQ(outcomes.at(4), "simpler");
    EXPECT_EQ(outcomes.at(7), "simpler");
}

TEST_F(GpuFailures, CostAReadingButNeverTheView) {
    // The picker's copies and the analysis grid; the boxes; the noise mean.
    const struct {
        const char* view;
        std::size_t kernels;
    } views[] = {{"size=24x10 p462=4 p437=1 p438=5,5", 3},
                 {"size=200x120 p461=5 p444=1", 2},
                 {"size=24x10 p462=12 p233=1 p407=1", 13}};
    for (const auto& [view, kernels] : views) {
        SCOPED_TRACE(view);
        shot = ShotOf("p428=22").Read(view);
        // One copy is that of the overlays' plan; one allocation is that of the second picture.
        for (const Call call : {Call::Copy, Call::Allocation}) {
            const Outcomes outcomes = FailEach(call);
            EXPECT_EQ(std::ranges::count(outcomes, "4"), 1);
            EXPECT_EQ(std::ranges::count(outcomes, "512"), 0);
        }
        for (const Call call : {Call::Launch, Call::Kernel}) EXPECT_EQ(FailEach(call), Outcomes(kernels, "512"));
    }
}

TEST_F(GpuFailures, AKernelThatFaultsOrASynchroniseThatFails) {
    shot.Read("size=17x3 p341=0.5");
    const Outcomes faults = FailEach(Call::Kernel);
    EXPECT_GT(faults.size(), FEW_KERNELS);
    EXPECT_EQ(faults, Outcomes(faults.size(), "512"));
    EXPECT_EQ(FailEach(Call::Synchronise), (Outcomes{"512"}));
}

TEST_F(GpuFailures, ThePreFilmView) {
    shot.Read("p462=3 p71=1");
    // The LUT, then the overlays' plan, each with a second try.
    EXPECT_EQ(FailEach(Call::Allocation), (Outcomes{"same", "same"}));
    EXPECT_EQ(FailEach(Call::Allocation, 2), (Outcomes{"4", "4"}));
    EXPECT_EQ(FailEach(Call::Copy), (Outcomes{"same", "4"}));
    for (const Call call : {Call::Launch, Call::Kernel, Call::Synchronise})
        EXPECT_EQ(FailEach(call), (Outcomes{"512"}));
}

TEST_F(GpuFailures, AWindow) {
    window = Rect{-5, 2, 315, 20};
    // Its frame takes the place of the source copy. Then it is cleared where it overhangs, and copied.
    EXPECT_EQ(FailEach(Call::Allocation), (Outcomes{"same", "same", "same", "4", "same", "same", "simpler", "same",
                                                    "no noise plane", "one neighbour", "one neighbour", "same"}));
    EXPECT_EQ(FailEach(Call::Allocation, 2).at(2), "4");
    EXPECT_EQ(FailEach(Call::Copy), (Outcomes{"same", "all duplicates", "all duplicates", "512", "512"}));
    EXPECT_EQ(FailEach(Call::Synchronise), (Outcomes{"512", "512"}));
    const Outcomes faults = FailEach(Call::Kernel);
    EXPECT_GT(faults.size(), FEW_KERNELS);
    EXPECT_EQ(faults, Outcomes(faults.size(), "512"));
}

TEST_F(GpuFailures, ABypassedFrameThatCannotBeCopied) {
    for (const Call call : {Call::Copy, Call::Synchronise}) {
        GpuShot gpu(shot);
        gpu.settings.bypass = true;
        const FailingCall failure(call, 0);
        EXPECT_EQ(GpuRenderDriver(gpu.settings, gpu.output.Frame()), Status::InternalFailure);
        EXPECT_TRUE(failure.Happened());
        EXPECT_EQ(cudaGetLastError(), cudaSuccess);
    }
}

}  // namespace
}  // namespace kornavale
