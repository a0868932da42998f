/*
 * Takes a plugin instance through its file actions and a render, and compares the calling thread's
 * state with what it was before the host was made. Without a display for the dialogs the test is
 * skipped.
 */
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <clocale>
#include <filesystem>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "ofx_host/instance.h"
#include "support/picture_cases.h"

namespace kornavale::ofx_host {
namespace {

auto ThreadState() {
    // The exception flags are left out, since ordinary inexact arithmetic sets them. The rounding
    // and flush-to-zero modes stay in.
    return std::tuple(_mm_getcsr() & ~_MM_EXCEPT_MASK, std::string(std::setlocale(LC_ALL, nullptr)),
                      std::filesystem::current_path());
}

TEST(AGoodGuest, LeavesTheFloatModeTheLocaleAndTheCurrentDirectoryAsTheyWere) {
    if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "No display";
    const ScratchFolder folder;
    ScriptedUser user;
    const DecimalCommaLocale locale;
    // Taken after the locale is switched, or the switch itself would count as a change.
    const auto before = ThreadState();
    {
        const Host host(*OfxGetPlugin(0));
        Instance instance(host, Shot(PictureCase("whole/every-module")).Read("size=320x180 p461=5"));
        for (const auto& [action, name] : {std::pair(Param::SavePreset, "a.kornavalepreset"),
                                           {Param::LoadPreset, "a.kornavalepreset"},
                                           {Param::ExportLut, "a.cube"},
                                           {Param::LoadLut, "a.cube"},
                                           {Param::ExportStill, "a.png"}}) {
            user.WillChoose(folder.Path(name));
            instance.Edit(action, 2);
            EXPECT_EQ(ThreadState(), before) << RowOf(action).label;
        }
        instance.Render();
    }
    EXPECT_EQ(ThreadState(), before);
    // Five actions leave three files, as each load reads what the save or export before it wrote.
    EXPECT_EQ(folder.Names().size(), 3u);
}

}  // namespace
}  // namespace kornavale::ofx_host
