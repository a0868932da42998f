/*
 * Checks the path from a host frame to a still on disk. Pixels of any host layout become 16-bit
 * RGB samples, a fingerprint of the settings identifies the look, and the export hook compares
 * look and frame with the armed request before it writes. The request is shared by the whole
 * process, so a test arms it just before the renders that should meet it.
 */
#include "files/still_export.h"

#include <gtest/gtest.h>

#include "base/number_text.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/lut_cache.h"
#include "files/lut_id.h"
#include "files/still_image.h"
#include "files/still_request.h"
#include "pictures/chart.h"
#include "support/cube_text.h"
#include "support/direct_render.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

using Samples = std::vector<std::uint16_t>;

template <class Channel>
Samples Converted(std::vector<Channel> row, HostPixelFormat format) {
    // Four channels make a pixel, and the frame is one row high, so its row length can be 0: there
    // is no second row to step to.
    return StillPixelConverter({row.data(), 0, format, {static_cast<int>(row.size() / 4), 1}}).samples;
}

TEST(StillPixelConverter, ReadsEveryLayout) {
    using enum HostPixelFormat;
    // Samples come out as red, green, blue with alpha dropped, whatever the order in memory. Eight
    // bits are multiplied by 257, so 1 gives 257. Argb16 has its white at 32768, so 16384 gives
    // 32768 and 65535 is held at full scale.
    EXPECT_EQ(Converted<std::uint8_t>({9, 255, 1, 0}, Argb8), (Samples{65535, 257, 0}));
    EXPECT_EQ(Converted<std::uint16_t>({9, 32768, 16384, 65535}, Argb16), (Samples{65535, 32768, 65535}));
    EXPECT_EQ(Converted<float>({0.9f, 1, 0.5f, 0}, ArgbFloat), (Samples{65535, 32768, 0}));
    EXPECT_EQ(Converted<float>({1, 0.5f, 0, 0.9f}, BgraFloat), (Samples{0, 32768, 65535}));
    EXPECT_EQ(Converted<float>({NAN, INFINITY, -1e30f, 1}, RgbaFloat), (Samples{0, 65535, 0}));
    // 1/4, the largest subnormal and -1; then NaN, infinity and 1.
    EXPECT_EQ(Converted<std::uint16_t>({0x3400, 0x03FF, 0xBC00, 0, 0x7E00, 0x7C00, 0x3C00, 0}, BgraHalf),
              (Samples{0, 4, 16384, 65535, 65535, 0}));
}

TEST(SettingsFingerprint, FollowsSwitchesButNotAmounts) {
    const std::uint64_t look = SettingsFingerprint(SettingsOf("p47=1"));
    // Only the amount p49 and the frame size differ here, and neither may change the key, or a
    // still armed at one size would miss a render at another.
    EXPECT_EQ(SettingsFingerprint(SettingsOf("p47=1 p49=33 size=64x64")), look);
    for (const std::string change : {"p47=0", "p336=1", "p390=3", "p426=1", "p428=2", "p2=1", "p93=1", "p71=1"}) {
        EXPECT_NE(SettingsFingerprint(SettingsOf("p47=1 " + change)), look) << change;
    }
}

// Each module's switch, set against every module off: it turns that module on, and changes the look's key.
TEST(SettingsFingerprint, FollowsEveryModule) {
    const ScratchFolder folder;
    const ScriptedUser user;  // for the copy of the LUT
    const LutIdHalves lut = SplitLutId(LutCacheInstance().CubeLutLoad(folder.Write("a.cube", FlatCubeText("0.5"))).id);
    // Amounts at which each module acts, and the LUT.
    const std::string tuned =
        "p8=1 p358=10 p400=" + FixedText(lut.upper, 0) + " p401=" + FixedText(lut.lower, 0) + EveryModuleOff();
    const RenderSettings none = SettingsOf(tuned);
    for (const Module& module : MODULES) {
        // The switch is added after the words that turn the modules off, because the later word
        // for a parameter wins.
        const RenderSettings on = SettingsOf(tuned + Switched(module, true));
        const char* label = RowOf(module.switchParam).label;
        EXPECT_FALSE(module.isOn(none)) << label;
        EXPECT_TRUE(module.isOn(on)) << label << " is not read from its switch (chain/modules.h)";
        EXPECT_NE(SettingsFingerprint(on), SettingsFingerprint(none))
            << label << " is not in the key (files/still_export.cpp)";
    }
}

TEST(StillExportHook, ReadsADeviceFrameBackOnlyWhenItIsWanted) {
    const ScratchFolder folder;
    const RenderSettings settings = SettingsOf("frame=3");
    const Picture picture = ChartFrame({32, 18}, 3);
    const auto arm = [&](const char* name) {
        GetStillExportRequest().Arm({folder.Path(name), StillFormat::Png16, "", SettingsFingerprint(settings), 3});
    };
    int copies = 0;
    // The first call returns an empty copy, as a failed read-back does. Later calls own a dummy
    // byte but point at the original frame, whose pixels the host can read.
    const FrameReadBack readBack = [&](const HostFrame& frame) {
        return ++copies == 1 ? FrameCopy{} : FrameCopy{std::make_unique<std::byte[]>(1), frame};
    };
    arm("host.png");
    StillExportHook(settings, FrameOf(picture));

    arm("device.png");
    // Frame 4 does not match the armed frame 3, so the costly copy from the device must not even
    // be tried.
    StillExportHook(SettingsOf("frame=4"), FrameOf(picture), readBack);
    EXPECT_EQ(copies, 0);
    // The first copy fails, which leaves the request for the next render.
    for (int render = 0; render < 3; ++render) StillExportHook(settings, FrameOf(picture), readBack);
    // The second render writes the still and uses up the request, so the third makes no copy.
    EXPECT_EQ(copies, 2);
    EXPECT_FALSE(folder.Read("host.png").empty());
    EXPECT_EQ(folder.Read("device.png"), folder.Read("host.png"));
}

TEST(StillExportHook, WritesAStillOfTheLongestNames) {
    const ScratchFolder folder;
    const RenderSettings settings = SettingsOf("");
    // The four bytes of ".png" count towards the length, and 255 bytes is the usual limit of a
    // file name.
    for (const std::size_t nameBytes : {250, 255}) {
        const std::string name = std::string(nameBytes - 4, 's') + ".png";
        GetStillExportRequest().Arm({folder.Path(name), StillFormat::Png8, "", SettingsFingerprint(settings)});
        StillExportHook(settings, FrameOf(ChartFrame({16, 9}, 0)));
        EXPECT_TRUE(folder.Read(name).starts_with("\x89PNG")) << nameBytes;
    }
}

}  // namespace
}  // namespace kornavale
