// The actions and a whole render, while memory or the Documents folder is lacking.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/linux/environment.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/lut_cache.h"
#include "files/still_export.h"
#include "files/still_request.h"
#include "hosts/common/actions.h"
#include "hosts/common/frame_setup.h"
#include "hosts/common/lifetime.h"
#include "pictures/chart.h"
#include "support/cube_text.h"
#include "support/direct_render.h"
#include "support/failing_allocations.h"

namespace kornavale {
namespace {

constexpr char OLD_CONTENT[] = "the user's earlier work";

// As the entry points do.
template <class Work>
void UpToTheHost(const Work& work) try {
    work();
} catch (const std::bad_alloc&) {
}

// The listing's own descriptor is in the count too, the same in each call, so only the difference
// between two counts means anything.
auto OpenFileCount() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

class Scarcity : public testing::Test {
protected:
    // The members are made before this body runs and destroyed after the destructor's, so the
    // folder, the user and the values exist from start-up to shutdown.
    Scarcity() { StartUp(); }
    ~Scarcity() override { ShutDown(); }

    // Both halves of a user's choice: the control's new value, and the answer to the file dialog
    // that it brings up.
    void Choose(Param control, const std::string& name) {
        values.Set(control, 2);
        user.WillChoose(folder.Path(name));
    }

    // A file that is empty or cut short matches neither content and fails. So does a temporary
    // file left behind, since the folder may hold this one name only.
    void ExpectOldOrWhole(const std::string& name, const std::string& whole) {
        const std::string found = folder.Read(name);
        EXPECT_TRUE(found == OLD_CONTENT || found == whole) << name;
        EXPECT_EQ(folder.Names(), std::vector{name});
    }

    ScratchFolder folder;
    ScriptedUser user;
    HostParamArray values = HostParamArray::Defaults();
    const ActionHost host = {.params = {[this](const ParamRow& row) { return values.Get(row); },
                                        [this](const ParamRow& row, double value) { values.Set(row, value); }},
                             .freshSettings = [this] { return SnapshotRenderSettings(values); },
                             .showMessage = [](const std::string&, MessageIcon) {}};
};

TEST_F(Scarcity, NoFailedAllocationDamagesAFileOrKeepsOneOpen) {
    struct Case {
        Param control;
        std::string name;
        std::function<void(const ActionHost&)> action;
        std::string content;  // of a file that is read
    };
    const Case cases[] = {
        {Param::SavePreset, "a.kornavalepreset", SavePresetAction},
        {Param::ExportLut, "a.cube", LutExportAction},
        {Param::LoadPreset, "a.kornavalepreset", LoadPresetAction, "broken"},
        {Param::LoadLut, "a.cube", LoadLutAction, FlatCubeText("0.5")},
    };
    for (const Case& tried : cases) {
        // A run may change the file, fill the cache and use up the dialog's answer, so all three
        // are set again before the next. With the cache cleared, a LUT has to be read from its
        // file again.
        const auto prepare = [&] {
            folder.Write(tried.name, tried.content.empty() ? OLD_CONTENT : tried.content);
            LutCacheInstance().Clear();
            Choose(tried.control, tried.name);
        };
        // The first run has all the memory it wants. It shows what a whole file looks like, and
        // whatever it opens for good is already in the count that the failing runs are held to.
        prepare();
        tried.action(host);
        const std::string whole = folder.Read(tried.name);
        const auto openFiles = OpenFileCount();
        prepare();
        const long failures = ForEachFailingAllocation([&] { UpToTheHost([&] { tried.action(host); }); },
                                                       [&] {
                                                           ExpectOldOrWhole(tried.name, whole);
                                                           prepare();
                                                       });
        EXPECT_GT(failures, 10) << tried.name;
        EXPECT_EQ(OpenFileCount(), openFiles) << tried.name;
        // The next case expects its own file to be alone in the folder.
        std::filesystem::remove(folder.Path(tried.name));
    }
}

TEST_F(Scarcity, ARenderOfEverythingIsWholeOrUntouchedAndSoIsItsStill) {
    const Shot shot = Shot(PictureCase("whole/every-module")).Read("size=320x96 p461=5 p444=1");
    // The nines mark pixels that were not written: after a success none may be left, after a
    // failure all must be.
    const Picture source = ChartFrame(shot.size, shot.frame), untouched(shot.size, {9, 9, 9, 9});
    values = ParamsOf(shot);
    Picture output;
    Status status;
    const auto prepare = [&] {
        output = untouched;
        // If an allocation failure escapes from the render, UpToTheHost swallows it and the status
        // is not assigned. Starting from OutOfMemory makes that count as a failure in the check.
        status = Status::OutOfMemory;
        GetStillExportRequest().Arm({.path = folder.Write("a.png", OLD_CONTENT),
                                     .fingerprint = SettingsFingerprint(SnapshotRenderSettings(values))});
    };
    const auto render = [&] {
        RenderSettings settings = SnapshotRenderSettings(values);
        CompleteSettingsForFrame(settings, FrameOf(source));
        status = AnalyseAndRenderOnCpu(settings, FrameOf(output), WholeFrame(shot.size));
    };
    const auto check = [&] {
        if (status == Status::Ok) {
            EXPECT_EQ(std::ranges::count(output.pixels, untouched.At(0, 0)), 0);
        } else {
            EXPECT_TRUE(status == Status::OutOfMemory && output == untouched);
        }
        const std::string still = folder.Read("a.png");
        // A PNG ends with its IEND chunk and that chunk's checksum, so a file cut short lacks this
        // tail.
        EXPECT_TRUE(still == OLD_CONTENT || still.ends_with("IEND\xAE\x42\x60\x82"));
        EXPECT_EQ(folder.Names().size(), 1u);
        prepare();
    };
    prepare();
    EXPECT_GT(ForEachFailingAllocation([&] { UpToTheHost(render); }, check), 30);
    // The check ends by putting the old text back, so a PNG can be here only from a run that no
    // check followed.
    EXPECT_TRUE(folder.Read("a.png").starts_with("\x89PNG"));
}

// Nothing can be made inside a file, not even by root, who may write to a read-only folder.
TEST_F(Scarcity, WithoutAUsableDocumentsFolderFilesElsewhereStillWork) {
    for (const auto& home : {std::optional<std::string>(), std::optional(folder.Write("home", ""))}) {
        const ScopedVariable noDocuments("HOME", home);
        // The levels differ so that the first round's table cannot pass for the second's. Both
        // 0.25 and 0.75 are exact in binary, which lets the floats be compared for equality.
        folder.Write("a.cube", FlatCubeText(home ? "0.25" : "0.75"));
        Choose(Param::LoadLut, "a.cube");
        LoadLutAction(host);
        values.Set(Param::LutOn, 1);
        ASSERT_TRUE(host.freshSettings().creativeLut);
        EXPECT_EQ(host.freshSettings().creativeLut->table.at(0), home ? 0.25f : 0.75f);

        folder.Write("a.kornavalepreset", "");
        Choose(Param::SavePreset, "a.kornavalepreset");
        SavePresetAction(host);
        Choose(Param::LoadPreset, "a.kornavalepreset");
        EXPECT_TRUE(LoadPresetAction(host));
    }
}

}  // namespace
}  // namespace kornavale
