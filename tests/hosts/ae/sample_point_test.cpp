/*
 * Plays a user's edits in the After Effects test host and checks which other parameters the
 * plug-in changes in answer. Edit returns that set, so an empty one means that nothing followed.
 * The sample point is in pixels of a 1920 by 1080 layer and the skin sliders are in percent. While
 * the wheel is shown, the point holds a colour balance instead and has to get its old place back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "hosts/ae/built_file.h"

namespace kornavale::adobe_host {
namespace {

using enum Param;
using Changed = std::set<Param>;
using Pair = std::array<double, 2>;

// The point starts in the centre of the frame, which is 50 percent on both skin sliders.
constexpr char VECTORSCOPE[] = "size=1920x1080 p7=1 p461=4 p438=960,540";

Pair PointOf(const EffectHost& host) { return {host.Get(SamplePoint, 0), host.Get(SamplePoint, 1)}; }
Pair SkinOf(const EffectHost& host) { return {host.Get(SkinXPercent), host.Get(SkinYPercent)}; }

// Leaves the point where a balance of 30 and -10 lies on the wheel, and the sliders at 0, as a drag would.
void DragTheWheel(EffectHost& host) {
    host.Edit("p458=2");
    EXPECT_EQ(host.Edit("p456=30"), Changed{SamplePoint});
    host.Edit("p457=-10");
    // Set writes the values without telling the plug-in, so the point stays put and is now the one
    // place that holds the balance.
    host.Set("p456=0 p457=0");
}

TEST(AeSamplePoint, AndTheSkinSlidersFollowEachOther) {
    OpenHost host(AfterEffects, "size=1920x1080");
    EXPECT_EQ(host.Edit("p438=-20,270"), (Changed{SkinXPercent, SkinYPercent}));
    // An x of -20 lies left of the layer and is held at 0; a y of 270 out of 1080 is 25 percent.
    EXPECT_EQ(SkinOf(host), (Pair{0, 25}));
    EXPECT_EQ(host.Edit("p459=25"), Changed{SamplePoint});
    EXPECT_EQ(PointOf(host), (Pair{480, 270}));
    // 0.02 percent of 1920 is 0.384 pixels, too small a step to move the point.
    EXPECT_EQ(host.Edit("p459=25.02"), Changed{});
}

TEST(AeSamplePoint, VisitsTheWheelAndBringsItsBalanceBack) {
    OpenHost host(AfterEffects, VECTORSCOPE);
    DragTheWheel(host);
    EXPECT_EQ(SkinOf(host), (Pair{50, 50}));
    EXPECT_EQ(host.Edit("p458=1"), (Changed{Temperature, Tint, SamplePoint}));
    // The balance is read back from a position on the wheel, hence the tolerance.
    EXPECT_NEAR(host.Get(Temperature), 30, 0.2);
    EXPECT_NEAR(host.Get(Tint), -10, 0.2);
    EXPECT_EQ(PointOf(host), (Pair{960, 540}));
}

TEST(AeSamplePoint, APresetHoldsTheBalanceOfTheWheel) {
    if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "no display";
    ScriptedUser user;
    const ScratchFolder folder;
    OpenHost host(AfterEffects, VECTORSCOPE);
    DragTheWheel(host);
    const Pair dragged = PointOf(host);
    user.WillChoose(folder.Path("warm.kornavalepreset"));
    host.Edit("p312=2");
    // In wheel mode the point no longer drives the skin sliders. The edit also moves it away, so
    // that loading has something to restore.
    EXPECT_EQ(host.Edit("p438=100,100"), Changed{});
    user.WillChoose(folder.Path("warm.kornavalepreset"));
    host.Edit("p313=2");
    EXPECT_NEAR(host.Get(Temperature), 30, 0.2);
    EXPECT_NEAR(PointOf(host)[0], dragged[0], 0.5);
}

}  // namespace
}  // namespace kornavale::adobe_host
