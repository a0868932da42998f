// The built files, used for hours on end.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "adobe_host/effect_host.h"
#include "ofx_host/instance.h"
#include "soak/process_use.h"
#include "support/picture_cases.h"

namespace kornavale {
namespace {

Shot Everything() { return Shot(PictureCase("whole/every-module")).Read("size=320x180"); }

ProcessUse SettledUse() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a joined thread stays listed for a moment
    const ProcessUse use = MeasureProcessUse();
    std::printf("%ld MB, %ld threads, %ld handles\n", use.residentMegabytes, use.threads, use.handles);
    return use;
}

// The first tenth fills the caches.
void ExpectFlatUse(int rounds, const std::function<void(int round)>& work) {
    constexpr long ALLOCATOR_SLACK_MEGABYTES = 8;
    // Of 100 rounds, 10 warm up; of 5000, 500. The measured rounds then start again from 0, so
    // they repeat the warm-up before going on to new ones.
    for (int round = 0; round < rounds / 10; ++round) work(round);
    const ProcessUse before = SettledUse();
    for (int round = 0; round < rounds; ++round) work(round);
    const ProcessUse after = SettledUse();
    EXPECT_LE(after.residentMegabytes, before.residentMegabytes + ALLOCATOR_SLACK_MEGABYTES);
    EXPECT_EQ(after.threads, before.threads);
    EXPECT_EQ(after.handles, before.handles);
}

// Each round renders the same shot through both files and compares the two. Locals go in reverse
// order, so the hosts are gone before the libraries that hold the code they call.
TEST(ALongDay, OfLoadingAndUnloadingBothFiles) {
    ExpectFlatUse(100, [](int) {
        const SharedLibrary ofxFile = SharedLibrary::Load(KORNAVALE_OFX_FILE);
        const SharedLibrary aexFile = SharedLibrary::Load(KORNAVALE_AEX_FILE);
        const ofx_host::Host ofxHost(ofx_host::PluginIn(ofxFile));
        adobe_host::EffectHost aeHost(aexFile.Find<adobe_host::EffectHost::Entry>("EffectMain"),
                                      ae::Application::AfterEffects);
        aeHost.Open(Everything());
        EXPECT_TRUE(ofx_host::Instance(ofxHost, Everything()).Render() == aeHost.Render());
    });
}

TEST(ALongDay, OfFrames) {
    constexpr int FRAMES_IN_CLIP = 10, VIEWS = 12, FRAMES_BETWEEN_SCOPES = 25;
    const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    const ofx_host::Host host(ofx_host::PluginIn(file));
    ofx_host::Instance instance(host, Everything());
    Picture output(Everything().size);
    ExpectFlatUse(5000, [&](int frame) {
        // Frame 75 has look 3, which sets both p461 and p462 to 4; frames 76 to 99 set both back
        // to 1. As 5 and 12 share no factor, 60 looks, or 1500 frames, go through all pairs of the
        // two.
        const int look = frame / FRAMES_BETWEEN_SCOPES;
        const bool showsSomething = frame % FRAMES_BETWEEN_SCOPES == 0;
        instance.Set("p461=" + std::to_string(showsSomething ? 1 + look % 5 : 1));
        instance.Set("p462=" + std::to_string(showsSomething ? 1 + look % VIEWS : 1));
        // Times run from 0 to 9 and start over, so the instance meets the same times again and
        // again, with jumps back.
        EXPECT_EQ(instance.Render(output, {{"OfxPropTime", {1.0 * (frame % FRAMES_IN_CLIP)}}}), ofx::OfxStatus::Ok);
    });
    // An image that was fetched but not released would still be counted here.
    EXPECT_EQ(instance.imagesHeld, 0);
}

}  // namespace
}  // namespace kornavale
