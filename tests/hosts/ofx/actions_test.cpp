// The actions as a user meets them, through the built Kornavale.ofx.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/user_folders.h"
#include "ofx_host/instance.h"
#include "platform/file_system.h"
#include "support/cube_text.h"

namespace kornavale::ofx_host {
namespace {

using Events = std::vector<std::string>;

void RemoveFileOrFolder(const std::string& path) {
    std::error_code ignored;
    // The path is UTF-8, and going through u8string keeps Windows from reading it in the local
    // code page. The error is dropped because there may be nothing to remove.
    std::filesystem::remove_all(std::u8string(path.begin(), path.end()), ignored);
}

class OfxActions : public testing::Test {
protected:
    // What the plug-in did in answer.
    Events Edit(Param param, double value, const char* reason = "OfxChangeUserEdited") {
        // Cleared first, so that the events returned belong to this edit alone.
        instance.events.clear();
        EXPECT_EQ(instance.Edit(param, value, reason), OfxStatus::ReplyDefault);
        return instance.events;
    }

    ScratchFolder folder;
    ScriptedUser user;
    // The members depend on each other in this order: the host uses the loaded file and the
    // instance uses the host. They are destroyed in reverse, so the library is unloaded last of
    // the three.
    const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    const Host host{PluginIn(file)};
    Instance instance{host, Shot().Read("size=48x27 frame=42")};
};

class OfxDialogs : public OfxActions {
protected:
    void SetUp() override {
        if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "No display";
    }

    Events EditChoosing(Param param, double value, std::string_view name) {
        // The answer is queued before the edit, because the dialog opens and closes while the edit
        // is still running.
        user.WillChoose(folder.Path(name));
        return Edit(param, value);
    }

    // In the start of the suggested name, '#' stands for a decimal or hexadecimal digit.
    void ExpectDialog(const std::string& title, std::string_view nameStart = "") {
        // Taking the dialogs also clears them, so each call accounts for exactly one dialog since
        // the last.
        const std::vector<SeenDialog> seen = user.TakeSeen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, title);
        // The character is taken as unsigned because isxdigit must not be given a negative value.
        const auto fits = [](char wanted, unsigned char found) {
            return wanted == '#' ? std::isxdigit(found) != 0 : wanted == found;
        };
        // The lengths have to match too, so a name shorter than the pattern fails. An empty
        // pattern accepts any name.
        EXPECT_TRUE(std::ranges::equal(nameStart, seen[0].text.substr(0, nameStart.size()), fits)) << seen[0].text;
    }
};

TEST_F(OfxActions, LinkingMakesOneUndoStepAndOnlyForTheUsersOwnEdits) {
    instance.Set("p7=0 p32=2");
    EXPECT_EQ(Edit(Param::Temperature, 5, "OfxChangePluginEdited"), Events{});
    // Even a value that would open the save dialog does nothing when the change comes from the
    // timeline.
    EXPECT_EQ(Edit(Param::SavePreset, 2, "OfxChangeTime"), Events{});
    // The first edit by the user switches the section on within one undo step. The second finds it
    // on already and adds nothing.
    EXPECT_EQ(Edit(Param::Temperature, 6), (Events{"begin Kornavale: switch on", "set p7=1", "end"}));
    EXPECT_EQ(Edit(Param::Temperature, 7), Events{});

    const Events manual = Edit(Param::VignetteOuterRadius, 1.5);
    ASSERT_EQ(manual.size(), 6u);
    EXPECT_EQ(manual.front(), "begin Kornavale preset -> Manual");
    // Editing a detail by hand moves the preset choice to value 1, Manual.
    EXPECT_EQ(instance.Get(Param::VignettePreset), 1);
    EXPECT_TRUE(user.TakeSeen().empty());
}

TEST_F(OfxActions, ReseedingFollowsThePicture) {
    const Events first = Edit(Param::ReseedDirt, 2);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "begin Kornavale Reseed Dirt");
    EXPECT_TRUE(first[1].starts_with("set p357="));
    // The seed comes from the picture, so the same picture gives the same events. A change to one
    // channel of one pixel, below, has to give others.
    EXPECT_EQ(Edit(Param::ReseedDirt, 2), first);
    instance.Source(42).At(8, 8)[0] += 0.25f;
    EXPECT_NE(Edit(Param::ReseedDirt, 2), first);
    EXPECT_EQ(instance.imagesHeld, 0);

    // The fetched image arrives without its properties. No seed can be made from it, so the button
    // goes back to 1 and no undo step is opened.
    instance.onFetch = [](const std::string&, double, Properties& image) { image.clear(); };
    EXPECT_EQ(Edit(Param::ReseedDirt, 2), Events{"set p436=1"});
}

TEST_F(OfxDialogs, ASavedPresetRestoresTheGradeAndItsLut) {
    // 16777215 is 2^24 - 1, so the test also shows that a LUT id of this size goes through the
    // preset without rounding.
    instance.Set("p336=1 p390=4 p8=-1.25 p400=16777215 p401=7");
    // The choice works as a button: 2 runs it, and the plug-in sets it back to 1. The name is
    // given without an extension and found below with one, so saving has to add it.
    EXPECT_EQ(EditChoosing(Param::SavePreset, 2, "вечер"), Events{"set p312=1"});
    ExpectDialog("Save Kornavale Preset", "Kornavale_########_######");

    instance.Set("p336=0 p390=1 p8=0 p400=0 p401=0");
    const Events events = EditChoosing(Param::LoadPreset, 2, "вечер.kornavalepreset");
    ExpectDialog("Load Kornavale Preset");
    ASSERT_GT(events.size(), 100u);
    EXPECT_EQ(events.front(), "begin Load Kornavale Preset");
    // The LUT status and the button are set after the undo step has ended, so undoing the load
    // does not bring them back.
    EXPECT_EQ(Events(events.end() - 3, events.end()), (Events{"end", "set p402=4", "set p313=1"}));
    EXPECT_EQ(instance.Get(Param::Stock), 4);
    EXPECT_EQ(instance.Get(Param::Exposure), -1.25);
    EXPECT_EQ(instance.Get(Param::LutIdA), 16777215);

    // A file that lacks the header line is turned down whole: not even its one setting is applied,
    // and only the button is reset.
    folder.Write("headless.kornavalepreset", "d8=3\n");
    EXPECT_EQ(EditChoosing(Param::LoadPreset, 2, "headless.kornavalepreset"), Events{"set p313=1"});
}

TEST_F(OfxDialogs, ALoadedLutShowsUntilItIsCleared) {
    folder.Write("灰色.cube", FlatCubeText("0.25"));
    folder.Write("broken.cube", "LUT_3D_SIZE 2\n");
    instance.Set("p395=1");
    EXPECT_EQ(EditChoosing(Param::LoadLut, 2, "灰色.cube").at(0), "begin Load Creative LUT");
    ExpectDialog("Load Creative LUT");
    // The LUT maps everything to 0.25, so any pixel shows whether it is applied.
    EXPECT_FLOAT_EQ(instance.Render().At(20, 20)[0], 0.25f);

    // This file states a size and has no entries. The status changes, but the ids of the LUT
    // already loaded are left alone.
    EXPECT_EQ(EditChoosing(Param::LoadLut, 2, "broken.cube"), Events{"set p402=4"});
    // The value 3 clears instead of loading, in an undo step of its own.
    EXPECT_EQ(Edit(Param::LoadLut, 3),
              (Events{"begin Clear Creative LUT", "set p400=0", "set p401=0", "end", "set p402=1"}));
    EXPECT_NE(instance.Render().At(20, 20)[0], 0.25f);
}

TEST_F(OfxDialogs, ALutIsExportedForEveryOutputButAcesCct) {
    instance.Set("p428=1 p2=3 p426=1");
    // The value 3 exports a cube of 65 points a side, which both the suggested name and the file
    // state.
    EXPECT_EQ(EditChoosing(Param::ExportLut, 3, "色.cube"), Events{"set p311=1"});
    ExpectDialog("Export Kornavale LUT", "Kornavale_65x_########_######_########.cube");
    EXPECT_NE(folder.Read("色.cube").find("TITLE \"Kornavale Arri LogC4 to Log (working space)\"\nLUT_3D_SIZE 65\n"),
              std::string::npos);

    instance.Set("p426=8");
    // The message takes the place of the dialog, so the user is not asked for a name first; the
    // last check of the test confirms that none opened.
    EXPECT_EQ(Edit(Param::ExportLut, 2),
              (Events{"OfxMessageMessage LUT export is not available for the scene-referred ACEScct output.\n\n"
                      "Choose a display output such as Rec.709 (Gamma 2.4, Clip) to export.",
                      "set p311=1"}));
    EXPECT_TRUE(user.TakeSeen().empty());
}

TEST_F(OfxDialogs, AFailedWriteIsReportedAndACancelledOneIsNot) {
    if (!ScriptedUser::CanChooseAnyPath()) GTEST_SKIP() << "The real dialog opens the folder at the chosen path";
    const std::string advice =
        " could not be written.\n\nCheck that the folder exists and is writable, then try again.";
    // Folders stand where the files should go.
    folder.Write("blocked.cube/file", "");
    // Writing a file inside it creates a folder under the very name that the preset should get.
    folder.Write("blocked.kornavalepreset/file", "");
    EXPECT_EQ(EditChoosing(Param::SavePreset, 2, "blocked.kornavalepreset"),
              (Events{"OfxMessageMessage The preset" + advice, "set p312=1"}));
    EXPECT_EQ(EditChoosing(Param::ExportLut, 2, "blocked.cube"),
              (Events{"OfxMessageMessage The LUT" + advice, "set p311=1"}));
    // No answer is queued this time, so the dialog counts as cancelled: the button goes back and
    // no message appears.
    EXPECT_EQ(Edit(Param::SavePreset, 2), Events{"set p312=1"});
}

TEST_F(OfxDialogs, ALutThatCannotBeKeptIsAppliedAndTheUserIsToldOnce) {
    // A file stands where the library's folder should be.
    const std::string library = ImportedLutFolder().value();
    // Deletes whatever ImportedLutFolder() names, contents included, to make room for the file.
    RemoveFileOrFolder(library);
    ASSERT_TRUE(WriteWholeFile(library, ""));
    folder.Write("look.cube", FlatCubeText("0.25"));
    instance.Set("p395=1");

    const Events events = EditChoosing(Param::LoadLut, 2, "look.cube");
    EXPECT_EQ(std::ranges::count(events,
                                 "OfxMessageMessage The LUT could not be kept: it is applied now, but the project "
                                 "will open without it.\n\nCheck that the Documents folder is writable, then "
                                 "load the LUT again."),
              1);
    EXPECT_EQ(events.back(), "set p402=4");
    EXPECT_FLOAT_EQ(instance.Render().At(20, 20)[0], 0.25f);
    // Takes the blocking file away, so that later tests can create the folder again.
    RemoveFileOrFolder(library);
}

TEST_F(OfxDialogs, FilesOfTheLongestNamesAreWritten) {
    if (!ScriptedUser::CanChooseAnyPath()) GTEST_SKIP() << "The real dialog returns no name this long";
    // Common file systems allow 255 bytes in a name. At 250 there is no room for a temporary name
    // made by adding more than five, so writing must not depend on one.
    constexpr std::size_t NAME_BYTES = 250;
    const std::string preset = std::string(NAME_BYTES - 16, 'p') + ".kornavalepreset";
    EXPECT_EQ(EditChoosing(Param::SavePreset, 2, preset), Events{"set p312=1"});
    EXPECT_TRUE(folder.Read(preset).starts_with("KORNAVALEPRESET 4\n"));

    const std::string still = std::string(NAME_BYTES - 4, 's') + ".png";
    EXPECT_EQ(EditChoosing(Param::ExportStill, 2, still), Events{"set p394=1"});
    // The edit only arms the export; the file appears with the render that follows.
    instance.Render();
    EXPECT_TRUE(folder.Read(still).starts_with("\x89PNG"));
}

TEST_F(OfxDialogs, AStillIsWrittenOnceByTheRenderOfItsLookAndFrame) {
    instance.Set("p390=4 p393=3");
    EXPECT_EQ(EditChoosing(Param::ExportStill, 2, "кадр.tiff"), Events{"set p394=1"});
    ExpectDialog("Export Kornavale Still", "Kornavale_Vesper_500T_Day_no_85_########-######.tiff");

    Picture output({48, 27});
    // A render of frame 41 and then one of frame 42 with another look both have to leave the still
    // armed and the folder empty.
    instance.Render(output, {{"OfxPropTime", {41.0}}});
    instance.Set("p336=1");
    instance.Render();
    EXPECT_TRUE(folder.Names().empty());

    instance.Set("p336=0");
    const Picture::Pixel bottomRight = instance.Render().At(47, 26);
    const std::string tiff = folder.Read("кадр.tiff");
    ASSERT_TRUE(tiff.starts_with("II*"));
    EXPECT_NE(tiff.find("Stock: Vesper 500T Day (no 85)."), tiff.npos);
    // The pixel data ends the file, so its last two bytes are the blue of the bottom right pixel,
    // low byte first. Rounding to 16 bits explains the tolerance of about half a step.
    const int lastBlue = std::uint8_t(tiff.end()[-2]) + 256 * std::uint8_t(tiff.end()[-1]);
    EXPECT_NEAR(lastBlue, bottomRight[2] * 65535, 0.51);

    // Other text in place of the still shows whether a second render of the same look and frame
    // writes again.
    folder.Write("кадр.tiff", "edited since");
    instance.Render();
    EXPECT_EQ(folder.Read("кадр.tiff"), "edited since");
}

TEST_F(OfxDialogs, AStillArmedBeforeTheFirstFrameIsWrittenByThatFrame) {
    // A new instance that has rendered nothing yet, so the export cannot rely on an earlier frame
    // to know which one is meant.
    Instance early(host, Shot().Read("size=48x27 frame=-3"));
    user.WillChoose(folder.Path("early.png"));
    EXPECT_EQ(early.Edit(Param::ExportStill, 2), OfxStatus::ReplyDefault);
    Picture output({48, 27});
    for (const double neighbour : {-4.0, -2.0}) early.Render(output, {{"OfxPropTime", {neighbour}}});
    EXPECT_TRUE(folder.Names().empty());
    // A time of -3.4 belongs to frame -3. Rounding down would make it -4, and the still would
    // never be written here.
    early.Render(output, {{"OfxPropTime", {-3.4}}});
    EXPECT_TRUE(folder.Read("early.png").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace kornavale::ofx_host
