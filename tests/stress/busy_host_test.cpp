/*
 * Renders several looks at once, each on a thread and an instance of its own, while the test's own
 * thread loads LUTs, applies presets, edits a parameter and arms still exports. Each frame must
 * equal the one rendered alone beforehand, so a look must not be disturbed by what the threads
 * share, such as the LUT cache and the still request.
 */
#include <gtest/gtest.h>

#include <thread>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/lut_cache.h"
#include "files/lut_id.h"
#include "files/preset_file.h"
#include "files/still_export.h"
#include "files/still_request.h"
#include "ofx_host/instance.h"
#include "support/cube_text.h"
#include "support/direct_render.h"

namespace kornavale::ofx_host {
namespace {

class BusyHost : public testing::Test {
protected:
    LutContentId LoadLut(int number) {
        return LutCacheInstance()
            .CubeLutLoad(folder.Write("look.cube", FlatCubeText("0." + std::to_string(number))))
            .id;
    }

    std::vector<Shot> Looks() {
        const LutIdHalves lut = SplitLutId(LoadLut(5));
        const std::string withLut = "p395=1 p400=" + std::to_string(lut.upper) + " p401=" + std::to_string(lut.lower);
        return {Shot().Read("size=64x36 p336=1"),
                Shot(PictureCase("whole/every-module")).Read("size=96x54"),
                Shot(PictureCase("denoise/temporal")).Read("size=53x70"),
                Shot().Read("size=600x40 p47=1 p382=3 p71=1"),
                Shot().Read("size=33x90 p429=3 p93=1"),
                Shot().Read("size=640x8 p462=4"),
                Shot().Read("size=320x180 p461=5 p444=1"),
                Shot().Read("size=80x45").Read(withLut)};
    }

    // What an editor does meanwhile. There are more LUTs than the cache holds.
    void Fiddle(Instance& instance, int round) {
        // Numbers 10 to 21 give levels 0.10 to 0.21. The 0.5 LUT of the last look is not among
        // them, so these loads compete with it for room in the cache.
        LoadLut(10 + round % 12);
        HostParamArray values = HostParamArray::Defaults();
        const ParamAccessor params = {[&](const ParamRow& row) { return values.Get(row); },
                                      [&](const ParamRow& row, double value) { values.Set(row, value); }};
        // The preset goes to text and back into a local array, which leaves the instance's own
        // values alone.
        PresetApply(ParsePreset(PresetText(params)).value(), params);
        instance.Edit(Param::Temperature, round % 50);
    }

    ScratchFolder folder;
    ScriptedUser user;
    const Host host{*OfxGetPlugin(0)};
};

TEST_F(BusyHost, GetsEveryFrameAsIfItWereRenderedAlone) {
    constexpr int FEWEST_ROUNDS = 24;
    const std::vector<Shot> looks = Looks();
    // The fingerprint is that of the first look, so the order matches the renders of that look.
    const StillOrder still = {.path = folder.Path("still.png"),
                              .fingerprint = SettingsFingerprint(SettingsOf(looks[0]))};
    std::vector<Picture> alone;
    for (const Shot& look : looks) alone.push_back(Instance(host, look).Render());

    // Counts the looks that have yet to compare their second frame. The editing goes on until it
    // reaches zero, however slow the machine.
    std::atomic<int> unproven = static_cast<int>(looks.size());
    std::vector<std::jthread> renderers;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        renderers.emplace_back([&, i](const std::stop_token& stop) {
            Instance instance(host, looks[i]);
            for (int frame = 0; !stop.stop_requested(); ++frame) {
                EXPECT_TRUE(instance.Render() == alone[i]) << "look " << i;
                if (frame == 1) --unproven;
            }
        });
    }
    Instance edited(host, looks[0]);
    for (int round = 0; round < FEWEST_ROUNDS || unproven > 0; ++round) {
        Fiddle(edited, round);
        GetStillExportRequest().Arm(still);
    }
    while (GetStillExportRequest().IsPending()) std::this_thread::yield();
    // Destroying a jthread asks it to stop and joins it. That comes after the wait, which needs
    // threads that still render, and before the read, so that no renderer is still at work on the
    // file.
    renderers.clear();
    EXPECT_TRUE(folder.Read("still.png").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace kornavale::ofx_host
