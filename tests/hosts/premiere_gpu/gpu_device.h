// After Effects' set-up of a GPU device, for renders in the build on the CUDA stand-in.
#pragma once

#include <gtest/gtest.h>

#include "adobe_host/effect_host.h"

namespace kornavale::adobe_host {

// Whether the plug-in takes the device.
inline bool OpenDevice(EffectHost& host, ae::GpuFramework framework) {
    const ae::GpuDeviceSetupInput input = {framework};
    ae::GpuDeviceSetupExtra extra = {&input};
    host.out.flags2 = 0;
    host.framework = framework;
    host.format = ae::PixelFormat::GpuBgraFloat;
    EXPECT_EQ(host.Send(ae::Command::GpuDeviceSetup, &extra), Status::Ok);
    return host.out.flags2 == 0x02000000;
}

}  // namespace kornavale::adobe_host
