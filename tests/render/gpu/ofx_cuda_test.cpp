/*
 * Drives the plug-in through a host that lends it device memory, and checks the device route
 * against an expected picture, the CPU route and the still export. Render hooks the host's image
 * fetch and swaps in device pointers, so the tests read their results from the DevicePicture they
 * pass. A hook stays on the instance until another replaces it.
 */
#include "desktop/scratch_folder.h"
#include "files/still_export.h"
#include "files/still_request.h"
#include "ofx_host/instance.h"
#include "render/gpu/gpu_fixture.h"

namespace kornavale::ofx_host {
namespace {

// Hands the plug-in device copies of the images that the host fetches.
class OfxCuda : public GpuTest {
protected:
    OfxStatus Render(Instance& instance, const DevicePicture& output, const Properties& outputChanges = {}) {
        // A deque, as emplace_back leaves references to earlier sources valid, and they must all
        // live until the render returns. The hook refers to these locals, so set another one
        // before rendering the instance by other means.
        std::deque<DevicePicture> sources;
        instance.onFetch = [&](const std::string& clip, double time, Properties& image) {
            const bool isOutput = clip == "Output";
            const HostFrame frame = (isOutput ? output : sources.emplace_back(instance.Source(int(time)))).Frame();
            // OFX images start at the bottom row, hence the address of the frame's last row.
            image["OfxImagePropData"] = {PartOf(frame, {0, frame.size.height - 1}).pixels};
            if (!isOutput) return;
            for (const auto& [name, values] : outputChanges) image[name] = values;
        };
        Picture shape(output.Frame().size);
        return instance.Render(shape, {{"OfxImageEffectPropCudaEnabled", {1}}});
    }

    const Host host{*OfxGetPlugin(0)};
};

TEST_F(OfxCuda, RendersAPictureCaseWithItsNeighbours) {
    const Shot& shot = PictureCase("denoise/temporal");
    Instance instance(host, shot);
    const DevicePicture output{Picture(shot.size)};
    ASSERT_EQ(Render(instance, output), OfxStatus::Ok);
    EXPECT_TRUE(MatchesExpected(shot, output.Read()));

    // Set only after the good render. The failed one must still release the images that it
    // fetched.
    const cuda_stand_in::FailingCall failure(cuda_stand_in::Call::Launch, 0);
    EXPECT_EQ(Render(instance, output), OfxStatus::Failed);
    EXPECT_EQ(instance.imagesHeld, 0);
}

TEST_F(OfxCuda, FillsAnOutputWithOtherBoundsAsTheCpuDoes) {
    Instance instance(host, ShotOf("size=37x21 p31=1 p38=0.3 p39=0.2"));
    // With left at 30 the window is {30, 15, 42, 24}, which runs past the 37x21 frame, and at 50
    // it lies wholly outside. Both outputs start as 9, so pixels left untouched are compared too.
    for (const int left : {5, 30, -4, 50}) {
        const Properties window = {{"OfxImagePropBounds", {left, left / 2, left + 12, left / 2 + 9}}};
        Picture expected({12, 9}, {9, 9, 9, 9});
        const DevicePicture output(expected);
        ASSERT_EQ(Render(instance, output, window), OfxStatus::Ok);
        instance.onFetch = [&](const std::string& clip, double, Properties& image) {
            if (clip == "Output") image["OfxImagePropBounds"] = window.begin()->second;
        };
        ASSERT_EQ(instance.Render(expected), OfxStatus::Ok);
        EXPECT_TRUE(AreAlike(output.Read(), expected)) << left;
    }
}

TEST_F(OfxCuda, WritesTheDeliveredFrameAsAStill) {
    const ScratchFolder folder;
    const Shot shot = ShotOf("size=37x21 p336=1");
    const RenderSettings settings = SettingsOf(shot);
    const auto arm = [&](const char* name) {
        GetStillExportRequest().Arm({.path = folder.Path(name), .fingerprint = SettingsFingerprint(settings)});
    };
    Instance instance(host, shot);
    const DevicePicture output{Picture(shot.size)};
    arm("device.png");
    ASSERT_EQ(Render(instance, output), OfxStatus::Ok);
    arm("host.png");
    StillExportHook(settings, FrameOf(output.Read()));
    // Two empty reads would also be equal, so one is checked for content first.
    EXPECT_FALSE(folder.Read("host.png").empty());
    EXPECT_EQ(folder.Read("device.png"), folder.Read("host.png"));
}

TEST_F(GpuTest, OfxDeclaresCudaOnlyWithADevice) {
    for (const bool present : {false, true}) {
        cuda_stand_in::SetDevicePresent(present);
        const Host host(*OfxGetPlugin(0));
        EXPECT_EQ(host.Descriptor().properties.at("OfxImageEffectPropCudaRenderSupported"),
                  Properties::mapped_type{present ? "true" : "false"});
    }
}

}  // namespace
}  // namespace kornavale::ofx_host
