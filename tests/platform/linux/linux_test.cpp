/*
 * Checks file writes, the documents folder and the dialogs against Linux's own rules: size limits,
 * permissions, ownership, links, pipes, signals and environment variables. Several tests change
 * state that belongs to the whole process, so the order of setting it, acting and putting it back
 * matters. Writes by another user run in a forked child, because a process that has given up root
 * cannot take it back.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "desktop/linux/environment.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/temporary_files.h"

namespace kornavale {
namespace {

using Texts = std::vector<std::string>;

TEST(LinuxFiles, AFullDiskLeavesTheOldFileWhole) {
    const ScratchFolder folder;
    const std::string path = folder.Write("grade", "old");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowering just the soft limit lets an ordinary user raise it again afterwards.
    const rlimit tight = {100, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which would end the process. Once it is ignored, the write
    // fails with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    // The short one fails only when it is flushed.
    for (const std::size_t length : {200, 200000}) {
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool written = WriteWholeFile(path, std::string(length, 'x'));
        // Put back before the expectations, whose own output may go to a file and meet the limit.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.Read("grade"), "old");
        EXPECT_EQ(folder.Names(), Texts{"grade"});
    }
}

// A failed stat gives 0, which equals none of the modes tested.
mode_t PermissionsOf(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST(LinuxFiles, AReplacedFileKeepsItsPermissions) {
    const ScratchFolder folder;
    // The common umask 022 would turn 0664 into 0644 on a new file, so the mode has to be set
    // expressly on the replacement.
    for (const mode_t mode : {0600, 0640, 0664}) {
        const std::string path = folder.Write("preset", "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        EXPECT_TRUE(WriteWholeFile(path, "new"));
        EXPECT_EQ(PermissionsOf(path), mode);
    }
}

struct Ownership {
    uid_t owner;
    gid_t group;
    bool operator==(const Ownership&) const = default;
};

// A failed stat gives 0 and 0, which is none of the expected owners.
Ownership OwnershipOf(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? Ownership{status.st_uid, status.st_gid} : Ownership{};
}

// Writes as another user, in a process of its own. False when that cannot become the user, or the write fails.
bool WriteAs(Ownership writer, gid_t memberOf, const std::string& path, std::string_view bytes) {
    const pid_t child = fork();
    if (child == 0) {
        // The groups must be set first, since setuid takes away the right to change them. The one
        // supplementary group replaces those inherited from root.
        const bool become = setgroups(1, &memberOf) == 0 && setgid(writer.group) == 0 && setuid(writer.owner) == 0;
        // _exit skips the destructors and exit handlers, so the child does not clean up what the
        // parent still uses.
        _exit(become && WriteWholeFile(path, bytes) ? 0 : 1);
    }
    int status = 0;
    // A failed fork, or a child ended by a signal, also counts as a failed write.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(LinuxFiles, AReplacedFileKeepsItsOwnerAndGroupWhereTheWriterMayGiveThem) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away, and write as others";
    const ScratchFolder folder;
    // Root made the folder, and the other user must be able to create and rename files in it.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const Ownership root = {0, 0}, user = {3000, 3000}, old = {1000, 2000};
    // Root can restore 1000 and 2000 in full. User 3000 cannot give the file away, but as a member
    // of group 2000 can keep the group, giving 3000 and 2000. Outside that group both become the
    // writer's own, 3000 and 3000.
    const struct {
        Ownership writer;
        gid_t memberOf;
        Ownership expected;
    } cases[] = {{root, 0, old}, {user, old.group, {user.owner, old.group}}, {user, 4000, user}};
    for (const auto& [writer, memberOf, expected] : cases) {
        const std::string path = folder.Write("look", "old");
        // Set again in each round, because the write before may have changed the owner.
        ASSERT_EQ(chown(path.c_str(), old.owner, old.group), 0);
        EXPECT_TRUE(WriteAs(writer, memberOf, path, "new")) << writer.owner << " in " << memberOf;
        EXPECT_EQ(folder.Read("look"), "new");
        EXPECT_EQ(OwnershipOf(path), expected) << writer.owner << " in " << memberOf;
    }
}

// Root may signal every process, so as root the write is made by another user, who may not signal init or root's.
bool WriteUnprivileged(const std::string& path, std::string_view bytes) {
    constexpr Ownership UNPRIVILEGED = {3000, 3000};
    return geteuid() == 0 ? WriteAs(UNPRIVILEGED, UNPRIVILEGED.group, path, bytes) : WriteWholeFile(path, bytes);
}

TEST(LinuxFiles, ATemporaryFileOfALiveProcessStaysUntilItEnds) {
    const ScratchFolder folder;
    // As root, the write below comes from user 3000, who needs access to the folder.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string path = folder.Write("still", "old");
    const pid_t child = fork();
    if (child == 0) {
        // The child sleeps until it is killed, so its number stays in use during the first write.
        pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    // init, which the writer may not signal, and a process that it may signal only when it is not root's.
    const std::string init = TemporaryName(1, "1"), childs = TemporaryName(child, "2");
    for (const std::string& name : {init, childs}) {
        folder.Write(name, "part of a still");
        folder.Age(name, LONG_STILL);
    }
    EXPECT_TRUE(WriteUnprivileged(path, "new"));
    // Being refused permission to signal a process must not be taken for its absence. In the
    // sorted list "-" comes before the digits, so init's "1-" precedes the child's number even
    // when that begins with 1.
    EXPECT_EQ(folder.Names(), (Texts{init, childs, "still"}));

    kill(child, SIGKILL);
    // Until it is reaped, a killed child is a zombie that keeps its number and can still be
    // signalled, so it would pass for alive.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(WriteUnprivileged(path, "newer"));
    EXPECT_EQ(folder.Names(), (Texts{init, "still"}));
}

TEST(LinuxFiles, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    const ScratchFolder folder;
    const std::string file = folder.Write("grades/look", "old");
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    ASSERT_EQ(symlink("grades/look", folder.Path("current").c_str()), 0);
    // Two links in a row, the first absolute and the second relative to its own folder, must both
    // be followed to reach the file.
    ASSERT_EQ(symlink(folder.Path("current").c_str(), folder.Path("latest").c_str()), 0);
    // Clearing crashed writes' files passes by a link to one, and a folder named as one.
    const std::string crashed = TemporaryName(NO_SUCH_PROCESS, "1"), notAFile = TemporaryName(NO_SUCH_PROCESS, "2");
    folder.Write("elsewhere/" + crashed, "part of a still");
    folder.Age("elsewhere/" + crashed, LONG_STILL);
    // The link leads to a file old enough to be removed, so following it while clearing would
    // wrongly take it for a crashed write's.
    ASSERT_EQ(symlink(("../elsewhere/" + crashed).c_str(), folder.Path("grades/" + crashed).c_str()), 0);
    ASSERT_EQ(mkdir(folder.Path("grades/" + notAFile).c_str(), S_IRWXU), 0);
    folder.Age("grades/" + notAFile, LONG_STILL);

    EXPECT_TRUE(WriteWholeFile(folder.Path("latest"), "new"));
    EXPECT_EQ(folder.Read("grades/look"), "new");
    // The permissions come from the file at the end of the links, not from a link.
    EXPECT_EQ(PermissionsOf(file), 0600u);
    EXPECT_EQ(folder.Names(), (Texts{"current", "elsewhere", "grades", "latest"}));
    for (const std::string& link : Texts{"current", "latest", "grades/" + crashed})
        EXPECT_TRUE(std::filesystem::is_symlink(folder.Path(link))) << link;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("grades/" + notAFile)));

    // A link to itself resolves to no file, so the write has to fail and not loop.
    ASSERT_EQ(symlink("ring", folder.Path("ring").c_str()), 0);
    EXPECT_FALSE(WriteWholeFile(folder.Path("ring"), "nowhere to go"));
}

TEST(LinuxFiles, APipeIsNotWaitedFor) {
    const ScratchFolder folder;
    // Opening a pipe to read normally blocks until somebody opens it to write, and nobody does
    // here. If the read waited, this test would hang.
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRWXU), 0);
    EXPECT_EQ(ReadWholeFile(folder.Path("pipe"), 100), std::nullopt);
}

TEST(LinuxFiles, DocumentsIsWhereTheDesktopKeepsIt) {
    const ScratchFolder folder;
    const ScopedVariable home("HOME", folder.Path());
    // With this unset, the configuration is looked for in .config under HOME.
    const ScopedVariable configuration("XDG_CONFIG_HOME", std::nullopt);
    // There is no configuration file yet, so the folder's usual name under HOME is given.
    EXPECT_EQ(DocumentsFolder(), folder.Path("Documents"));

    // $HOME is expanded and an absolute path is taken as it is. A setting of $HOME/ alone names no
    // folder of its own, so the answer is again Documents.
    const std::pair<std::string, std::string> cases[] = {{"$HOME/Документы", folder.Path("Документы")},
                                                         {"/data/docs", "/data/docs"},
                                                         {"$HOME/", folder.Path("Documents")}};
    for (const auto& [setting, expected] : cases) {
        // The music line comes first, to show that the entry is found by its key and not by its
        // place.
        folder.Write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"/music\"\nXDG_DOCUMENTS_DIR=\"" + setting + "\"\n");
        EXPECT_EQ(DocumentsFolder(), expected);
    }

    const ScopedVariable noHome("HOME", std::nullopt);
    EXPECT_EQ(DocumentsFolder(), std::nullopt);
}

TEST(LinuxDialogs, AnAddedExtensionNeverReplacesAFileUnasked) {
    const ScratchFolder folder;
    ScriptedUser user;
    folder.Write("look.cube", "precious");
    // The dialog asks about replacing "look", which does not exist. Adding the extension gives
    // "look.cube", which does, so a second question must follow. No answer is scripted for it, and
    // that counts as a refusal.
    user.WillChoose(folder.Path("look"));
    EXPECT_EQ(AskFileToSave({"Save", {{"Cube", "cube"}, {"All", "*"}}, "cube", "/luts", "new"}), std::nullopt);

    const std::vector<SeenDialog> seen = user.TakeSeen();
    ASSERT_EQ(seen.size(), 2u);
    // Folder, suggested name and extension are joined into one path, and the filter lists both
    // letter cases.
    EXPECT_EQ(seen[0].arguments,
              (Texts{"--file-selection", "--save", "--confirm-overwrite", "--title=Save", "--filename=/luts/new.cube",
                     "--file-filter=Cube | *.cube *.CUBE", "--file-filter=All | *"}));
    EXPECT_EQ(seen[1].arguments[0], "--question");
}

TEST(LinuxDialogs, WorkInAHostThatReapsItsChildrenAndCancelWithoutZenity) {
    ScriptedUser user;
    user.WillChoose("/chosen");
    // The kernel now reaps children by itself, so waiting for one fails and its exit status is
    // lost. The choice must still arrive.
    std::signal(SIGCHLD, SIG_IGN);
    EXPECT_EQ(AskFileToOpen({}), "/chosen");
    EXPECT_EQ(AskFileToOpen({}), std::nullopt);
    // Put back, as the setting would outlast this test.
    std::signal(SIGCHLD, SIG_DFL);

    user.WillChoose("/chosen");
    const ScopedVariable programs("PATH", "/nowhere");
    // A choice is waiting, but the program cannot be found, which must look like a cancelled
    // dialog.
    EXPECT_EQ(AskFileToOpen({}), std::nullopt);
}

}  // namespace
}  // namespace kornavale
