/*
 * Opens the file and message dialogs while a scripted user answers them, then checks the returned
 * paths and what the dialogs showed.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"

namespace kornavale {
namespace {

TEST(Dialogs, ReturnWhatTheUserChose) {
    if (!ScriptedUser::CanSeeDialogs()) GTEST_SKIP() << "No display";
    const ScratchFolder folder;
    ScriptedUser user;
    const FileDialog dialog = {"Выбор", {{"Cube", "cube"}}, "cube", folder.Path(), "suggested.cube"};

    // An unquoted pass through a shell would change the space, dollar and brackets.
    user.WillChoose(folder.Path("色 $(x)"));
    EXPECT_EQ(AskFileToSave(dialog), folder.Path("色 $(x).cube"));
    user.WillChoose(folder.Write("色.cube", "text"));
    EXPECT_EQ(AskFileToOpen(dialog), folder.Path("色.cube"));
    // Both choices are used up, so this dialog ends without one.
    EXPECT_EQ(AskFileToOpen(dialog), std::nullopt);
    ShowMessageBox("<Two>\n\nlines", MessageIcon::Warning);

    const std::vector<SeenDialog> seen = user.TakeSeen();
    // The unanswered dialog counts too, so the message box is at index 3.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].title, "Выбор");
    EXPECT_EQ(seen[0].text, "suggested.cube");
    EXPECT_EQ(seen[3].title, "Kornavale");
    EXPECT_EQ(seen[3].text, "<Two>\n\nlines");
}

}  // namespace
}  // namespace kornavale
