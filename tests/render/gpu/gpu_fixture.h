#pragma once

#include <cmath>
#include <deque>

#include "cuda_stand_in/stand_in.h"
#include "hosts/common/frame_setup.h"
#include "hosts/common/lifetime.h"
#include "pictures/chart.h"
#include "support/device_picture.h"
#include "support/direct_render.h"
#include "support/test_lut.h"

namespace kornavale {

// Every test must leave the device as it found it: without memory in use, and without an error on record.
class GpuTest : public testing::Test {
protected:
    GpuTest() { StartUp(); }
    ~GpuTest() override {
        EvictCurrentContextLuts();
        EXPECT_EQ(cuda_stand_in::LiveAllocations(), 0u);
        EXPECT_EQ(cudaGetLastError(), cudaSuccess);
        ShutDown();
    }
};

// A shot of the chart, set up on the device with its neighbours.
struct GpuShot {
    explicit GpuShot(const Shot& shot, DeviceLayout layout = {})
        : settings(SettingsOf(shot)),
          source(ChartFrame(shot.size, shot.frame), layout),
          output(Picture(shot.size), layout) {
        settings.source = source.Frame();
        for (int slot = 0; slot < NeighbourSlotsWanted(settings); ++slot) {
            settings.neighbours[slot] =
                neighbours.emplace_back(ChartFrame(shot.size, shot.frame + NeighbourOffset(slot)), layout).Frame();
        }
    }

    Picture Render() {
        EXPECT_EQ(GpuRenderDriver(settings, output.Frame()), Status::Ok);
        return output.Read();
    }

    Picture RenderInPlace() {
        EXPECT_EQ(GpuRenderDriver(settings, source.Frame()), Status::Ok);
        return source.Read();
    }

    RenderSettings settings;
    DevicePicture source, output;
    std::deque<DevicePicture> neighbours;
};

// The same shot through the analyses and the renderer of the CPU.
inline Picture RenderOnCpu(const Shot& shot, RenderSettings& settings) {
    std::deque<Picture> clip = {ChartFrame(shot.size, shot.frame)};
    settings.source = FrameOf(clip.front());
    for (int slot = 0; slot < NeighbourSlotsWanted(settings); ++slot) {
        settings.neighbours[slot] =
            FrameOf(clip.emplace_back(ChartFrame(shot.size, shot.frame + NeighbourOffset(slot))));
    }
    Picture output(shot.size);
    EXPECT_EQ(AnalyseAndRenderOnCpu(settings, FrameOf(output), WholeFrame(shot.size)), Status::Ok);
    return output;
}

// The stand-in's kernels compute with the device's error, which moves a pixel by up to about 3e-4 and some by more: a
// last bit can move a tap, or tip a pixel into the next band of a view.
inline testing::AssertionResult AreAlike(const Picture& a, const Picture& b, float tolerance = 3e-4f) {
    std::size_t apart = 0, farthest = 0;
    float most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // So that NaN counts as the farthest.
        float distance = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const float apartBy = std::abs(a.pixels[i][channel] - b.pixels.at(i)[channel]);
            if (!(apartBy <= distance)) distance = apartBy;
        }
        apart += !(distance <= tolerance);
        if (!(distance <= most)) most = distance, farthest = i;
    }
    return testing::AssertionResult(apart <= a.pixels.size() / 1000)
           << apart << " pixels differ, by up to " << most << " at x = " << farthest % a.size.width
           << ", y = " << a.size.height - 1 - static_cast<int>(farthest / a.size.width);
}

inline Shot ShotOf(std::string_view words) { return Shot().Read(words); }

}  // namespace kornavale
