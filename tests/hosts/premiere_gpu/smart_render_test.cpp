// After Effects' GPU render, which needs the same build on the CUDA stand-in as the GPU filter.
#include <gtest/gtest.h>

#include "hosts/ae/built_file.h"
#include "hosts/premiere_gpu/gpu_device.h"
#include "support/adobe_pictures.h"

namespace kornavale::adobe_host {
namespace {

using enum ae::PixelFormat;

TEST(GpuSmartRender, GivesTheOfxPictureFromDeviceSetUpToSetDown) {
    for (const char* look : {"size=64x36 p336=1 p390=2 p71=1 p103=1", "size=32x18 p233=1 p407=2"}) {
        const Picture expected = RenderInOfxHost(Shot().Read(look));
        OpenHost host(AfterEffects, look);
        ASSERT_TRUE(OpenDevice(host, ae::GpuFramework::Cuda));
        // The expected picture comes from the CPU, whose arithmetic need not match the device's to
        // the last bit, so a small difference is allowed.
        EXPECT_LE(LargestDifference(host.Render(), expected), 3e-5f) << look;
        EXPECT_EQ(host.preRendered.flags, 0x2);
        const ae::GpuDeviceSetdownInput input = {.framework = ae::GpuFramework::Cuda};
        ae::GpuDeviceSetdownExtra extra = {&input};
        EXPECT_EQ(host.Send(ae::Command::GpuDeviceSetdown, &extra), Status::Ok);
        // Asked after set-down, when nothing that the plug-in took from the host may still be
        // owed.
        EXPECT_TRUE(host.ledger.TakeDebts().empty());
    }
}

// Each case starts from a render that would be in order and spoils one thing, through the host or
// the output. The status tells the causes apart, and whatever was acquired before the failure must
// still be given back.
TEST(GpuSmartRender, RefusesWhatItCannotRenderAndGivesEverythingBack) {
    const struct {
        const char* name;
        void (*spoil)(EffectHost&, Frame&);
        Status status;
    } cases[] = {
        // Offered to the GPU at pre-render, the request comes as a GPU render whatever the worlds hold.
        {"format",
         [](EffectHost& host, Frame& output) {
             // The assignment changes the host's format and passes it on to the new output, so the
             // two agree with each other but no longer with the GPU format that the device was
             // opened with.
             output = Frame(Picture({32, 18}), host.format = ArgbFloat);
         },
         Code(514)},
        {"DirectX", [](EffectHost& host, Frame&) { EXPECT_FALSE(OpenDevice(host, ae::GpuFramework::DirectX)); },
         Code(516)},
        {"origin", [](EffectHost& host, Frame&) { host.in.outputOriginY = 10; }, Code(516)},
        {"size", [](EffectHost&, Frame& output) { --output.size.height; }, Code(516)},
        {"row bytes", [](EffectHost&, Frame& output) { output.rowBytes -= 4; }, Code(516)},
        {"suite", [](EffectHost& host, Frame&) { host.ledger.refusals.calls = {"acquire PF GPU Device Suite"}; },
         Code(13)},
        {"pixels", [](EffectHost& host, Frame&) { host.ledger.refusals.calls = {"get_gpu_world_data"}; }, REFUSED},
    };
    for (const auto& [name, spoil, status] : cases) {
        OpenHost host(AfterEffects, "size=32x18 p233=1");
        // Must come before the output is made, as it sets the host's format to the GPU one. The
        // DirectX case later opens a device again with its own framework and expects to be turned
        // down.
        OpenDevice(host, ae::GpuFramework::Cuda);
        // Four floats a pixel give rows of 512 bytes, so the row bytes case leaves 508, and the
        // size case leaves 17 rows of 18.
        Frame output(Picture({32, 18}), host.format);
        spoil(host, output);
        EXPECT_EQ(host.Render(output), status) << name;
        EXPECT_TRUE(host.ledger.TakeDebts().empty()) << name;
    }
}

}  // namespace
}  // namespace kornavale::adobe_host
