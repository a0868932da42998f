#pragma once

#include <deque>

#include "base/worker_pool.h"
#include "cuda_stand_in/stand_in.h"
#include "hosts/common/frame_setup.h"
#include "pictures/chart.h"
#include "support/device_picture.h"
#include "support/direct_render.h"

namespace kornavale {

// Every test must leave the device as it found it: without memory in use, and without an error on record.
class GpuTest : public testing::Test {
protected:
    GpuTest() { StartWorkerPool(4); }
    ~GpuTest() override {
        EvictCurrentContextLuts();
        EXPECT_EQ(cuda_stand_in::LiveAllocations(), 0u);
        EXPECT_EQ(cudaGetLastError(), cudaSuccess);
        StopWorkerPool();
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

    RenderSettings settings;
    DevicePicture source, output;
    std::deque<DevicePicture> neighbours;
};

}  // namespace kornavale
