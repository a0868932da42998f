/*
 * Drives the built After Effects plug-in through a simulated host and checks what its button-like
 * controls do. An edit returns the parameters that the effect itself changed, and an action that
 * was set to 2 has to return to 1. The host's ledger shows whether everything borrowed was given
 * back, and can be told to refuse calls. Tests that open dialogs script the user's answers and
 * work in a scratch folder.
 */
#include <gtest/gtest.h>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "hosts/ae/built_file.h"
#include "support/adobe_pictures.h"

namespace kornavale::adobe_host {
namespace {

using enum Param;
using Changed = std::set<Param>;

// A skip in SetUp also keeps the test's body from running, so no dialog is awaited where none can
// be seen.
class AeDialogs : public testing::Test {
protected:
    void SetUp() override {
        if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "no display";
    }

    ScriptedUser user;
    ScratchFolder folder;
};

TEST(AeActions, AnEditSwitchesItsModuleOn) {
    OpenHost host(AfterEffects, "p336=0");
    EXPECT_EQ(host.Edit("p390=3"), Changed{FilmLook});
    EXPECT_EQ(host.Get(FilmLook), 1);
    // The film look is already on, so a second edit changes nothing further.
    EXPECT_EQ(host.Edit("p390=4"), Changed{});
}

TEST(AeActions, ReseedDirtHashesOnePictureAlikeInEveryFormat) {
    const auto seedIn = [](ae::Application application, ae::PixelFormat format, Refusals refusals = {}) {
        EffectHost host(EffectIn(AexFile()), application, refusals);
        host.Open(Shot().Read("size=64x41"));
        host.format = format;
        host.footage = ChartIn(ae::PixelFormat::Argb8);
        EXPECT_EQ(host.Edit("p436=2"), (Changed{DirtSeed, ReseedDirt}));
        EXPECT_EQ(host.Get(ReseedDirt), 1);
        EXPECT_TRUE(host.ledger.TakeDebts().empty());
        return host.Get(DirtSeed);
    };
    // The footage is the same 8-bit chart in all the runs, so the seed may depend on the picture
    // but not on the depth or channel order in which it arrives.
    const double seed = seedIn(AfterEffects, ae::PixelFormat::ArgbFloat);
    EXPECT_EQ(seedIn(AfterEffects, ae::PixelFormat::Argb16), seed);
    EXPECT_EQ(seedIn(Premiere, ae::PixelFormat::BgraFloat), seed);
    // Without this suite the layer comes in 8 bits, and a float reading would run past its end.
    EXPECT_EQ(seedIn(Premiere, ae::PixelFormat::BgraFloat, {{"acquire PF Utility Suite"}}), seed);
}

TEST(AeActions, ReseedDirtOnlyResetsItselfWhenTheLayerCannotBeRead) {
    for (const char* call : {"checkout_param 0", "acquire PF World Suite", "get_pixel_format"}) {
        OpenHost host(AfterEffects, "size=64x36");
        host.ledger.refusals.calls = {call};
        // DirtSeed is missing from the changes: without pixels to hash, the old seed stays.
        EXPECT_EQ(host.Edit("p436=2"), Changed{ReseedDirt}) << call;
        EXPECT_TRUE(host.ledger.TakeDebts().empty()) << call;
    }
}

TEST_F(AeDialogs, APresetFromTheOfxHostGivesTheSamePicture) {
    const Shot look = Shot().Read("size=96x54 p336=1 p390=4 p7=1 p456=20 p47=1 p49=160 p93=1 p31=1 p71=1");
    {
        const ofx_host::Host ofx(ofx_host::PluginIn(OfxFile()));
        user.WillChoose(folder.Path("look.kornavalepreset"));
        ofx_host::Instance(ofx, look).Edit(SavePreset, 2);
    }
    // This host is opened with a size only, so the look can reach it through the preset file
    // alone.
    OpenHost host(AfterEffects, "size=96x54");
    user.WillChoose(folder.Path("look.kornavalepreset"));
    EXPECT_TRUE(host.Edit("p313=2").contains(Stock));
    EXPECT_EQ(host.Get(LoadPreset), 1);
    EXPECT_LE(LargestDifference(host.Render(), RenderInOfxHost(look)), 1e-6f);
}

TEST_F(AeDialogs, CancelledActionsOnlyResetThemselves) {
    OpenHost host(AfterEffects, "");
    for (const Param action : {SavePreset, LoadPreset, ExportStill, LoadLut, ExportLut}) {
        // No path was chosen beforehand, so the one dialog that each action opens is cancelled.
        EXPECT_EQ(host.Edit(std::string(RowOf(action).id) + "=2"), Changed{action});
        EXPECT_EQ(host.Get(action), 1);
        EXPECT_EQ(user.TakeSeen().size(), 1u) << RowOf(action).label;
    }
}

TEST_F(AeDialogs, AFailedPresetSaveSaysSo) {
    if (!ScriptedUser::CanChooseAnyPath()) GTEST_SKIP() << "The real dialog opens the folder at the chosen path";
    OpenHost host(AfterEffects, "");
    // A folder stands where the file should go.
    folder.Write("blocked.kornavalepreset/file", "");
    user.WillChoose(folder.Path("blocked.kornavalepreset"));
    host.Edit("p312=2");
    // The save dialog comes first, so the message is the last thing seen.
    EXPECT_TRUE(user.TakeSeen().back().text.starts_with("The preset could not be written."));
}

TEST_F(AeDialogs, AnArmedStillIsWrittenByTheNextWholeRenderOfItsFrame) {
    for (const ae::Application application : {AfterEffects, Premiere}) {
        const std::string name = application == Premiere ? "premiere.png" : "effects.png";
        OpenHost host(application, "size=32x18 p336=1");
        user.WillChoose(folder.Path(name));
        host.Edit("p394=2");
        // A whole render of another frame must leave the request waiting, so the shot is opened
        // again without frame=8 before the next attempts.
        host.Open(Shot().Read("size=32x18 frame=8"));
        host.Render();
        host.Open(Shot().Read("size=32x18"));
        // Half the height of 18 is only a part of the right frame, which must not use up the
        // request either.
        Frame part(Picture({32, 9}), host.format);
        static_cast<void>(host.Render(part));
        EXPECT_EQ(folder.Read(name), "");
        host.Render();
        EXPECT_TRUE(folder.Read(name).starts_with("\x89PNG"));
    }
}

}  // namespace
}  // namespace kornavale::adobe_host
