// Master strength 0 through each host's own way of rendering.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "adobe_host/filter_host.h"
#include "hosts/ae/built_file.h"
#include "hosts/premiere_gpu/gpu_device.h"
#include "support/adobe_pictures.h"
#include "support/module_switches.h"

namespace kornavale::adobe_host {
namespace {

// A log camera on a small chart, with a gate weave of half a pixel or so.
constexpr char CONVERSIONS[] = "size=96x54 p428=22 p72=0.5";

// Every module on, with grain, dirt and flicker animated; the look would move the picture at any other strength.
std::string EveryModuleOn() {
    std::string words = CONVERSIONS;
    for (const Module& module : MODULES) words += Switched(module, true);
    return words;
}

Picture InPremieresGpuFilter(const Shot& shot) {
    OpenHost effect(Premiere, shot);
    FilterHost filter(AexFile().Find<FilterHost::Entry>("xGPUFilterEntry"), effect);
    return filter.Render(ae::PixelFormat::GpuBgraFloat);
}

// The CPU paths are held to the OpenFX render of the conversions alone, and the device to its own.
TEST(HostsAtMasterStrengthZero, ShowTheDecodedSourceThroughTheOutputStage) {
    const struct {
        const char* name;
        std::function<Picture(const Shot&)> render;
        bool onDevice;
    } paths[] = {
        {"OpenFX", [](const Shot& shot) { return RenderInOfxHost(shot); }, false},
        {"After Effects", [](const Shot& shot) { return OpenHost(AfterEffects, shot).Render(); }, false},
        {"Premiere", [](const Shot& shot) { return OpenHost(Premiere, shot).Render(); }, false},
        {"After Effects on the GPU",
         [](const Shot& shot) {
             OpenHost host(AfterEffects, shot);
             EXPECT_TRUE(OpenDevice(host, ae::GpuFramework::Cuda));
             return host.Render();
         },
         true},
        {"Premiere's GPU filter", InPremieresGpuFilter, true},
    };
    for (const int frame : {3, 40, 517}) {
        const auto shotOf = [&](const std::string& words) {
            return Shot().Read(words + " p389=0 frame=" + std::to_string(frame));
        };
        const Shot shot = shotOf(EveryModuleOn()), conversions = shotOf(CONVERSIONS);
        const Picture onCpu = RenderInOfxHost(conversions), onDevice = InPremieresGpuFilter(conversions);
        for (const auto& [name, render, isOnDevice] : paths) {
            EXPECT_EQ(LargestDifference(render(shot), isOnDevice ? onDevice : onCpu), 0) << name << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace kornavale::adobe_host
