/*
 * Checks whole-file writes and reads in a scratch folder: exact bytes, long names, writers that
 * compete, and writes that must fail. A write goes through a temporary file whose name holds the
 * writer's process number and a count. Each test therefore also lists the folder afterwards, to
 * show that no temporary file is left and no foreign file is taken.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "desktop/scratch_folder.h"
#include "platform/native_file.h"
#include "platform/temporary_files.h"

namespace kornavale {
namespace {

using Names = std::vector<std::string>;

TEST(FileSystem, ReplacesAFileAndReadsItBackByteForByte) {
    const ScratchFolder folder;
    const std::string path = folder.Write("кадр", "an older and longer file");
    // Another writer's, or a crashed one's: not ours to take or remove.
    folder.Write("кадр.kornavale-tmp", "someone else's");
    // The length is given because a plain literal would end at the null. Windows' text mode would
    // change the line ends and stop at 0x1A.
    const std::string bytes("a\r\n\0\x1A\n", 6);

    EXPECT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(folder.Read("кадр"), bytes);
    EXPECT_EQ(folder.Names(), (Names{"кадр", "кадр.kornavale-tmp"}));
    EXPECT_EQ(folder.Read("кадр.kornavale-tmp"), "someone else's");
    EXPECT_EQ(ReadWholeFile(path, 6), bytes);
    // The limit is inclusive, and a file one byte over it is refused whole, not cut short.
    EXPECT_EQ(ReadWholeFile(path, 5), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path(), 1 << 20), std::nullopt);
}

TEST(FileSystem, AWriteRemovesTheOldTemporaryFilesOfEndedProcessesAndNothingElse) {
    const ScratchFolder folder;
    const std::string path = folder.Write("still", "old");
    // Numbers that no process has, though pid_t cannot hold the last, and signalling 0 reaches our own.
    const Names crashed = {TemporaryName(NO_SUCH_PROCESS, "1"), TemporaryName(0, "2"), TemporaryName(4294967295, "3")};
    // Each name below departs from the pattern in one respect, so a loose match would delete it.
    const std::string gone = std::to_string(NO_SUCH_PROCESS);
    // Names that no write of ours gives. Dotless i, whose low byte is the digit 1, is no digit.
    const Names unlike = {".kornavale-" + gone + "-4.tmp.part",
                          "x.kornavale-" + gone + "-4.tmp",
                          ".KORNAVALE-" + gone + "-4.tmp",
                          ".kornavale-" + gone + ".tmp",
                          ".kornavale--4.tmp",
                          ".kornavale-" + gone + "-.tmp",
                          ".kornavale-" + gone + "-4-5.tmp",
                          ".kornavale-+" + gone + "-4.tmp",
                          ".kornavale-" + gone + "-0x4.tmp",
                          ".kornavale-" + gone + " -4.tmp",
                          ".kornavale-" + gone + "-ı.tmp",
                          ".kornavale-" + gone + "-99999999999.tmp"};
    // Our own process is alive, so this file stays although it is as old as the crashed ones.
    const Names stillAlive = {TemporaryName(ProcessNumber(), "6")};
    for (const Names& names : {crashed, unlike, stillAlive}) {
        for (const std::string& name : names) folder.Write(name, "part of a still");
    }
    const std::string recent = TemporaryName(NO_SUCH_PROCESS, "7");
    folder.Write(recent, "perhaps another machine's");
    // All but one are set back 11 minutes. The recent one, at 9, is kept by its age alone, since
    // its process does not exist.
    for (const std::string& name : folder.Names()) folder.Age(name, name == recent ? LATELY : LONG_STILL);

    ASSERT_TRUE(WriteWholeFile(path, "new"));
    Names expected = {"still", recent};
    expected.insert(expected.end(), unlike.begin(), unlike.end());
    expected.insert(expected.end(), stillAlive.begin(), stillAlive.end());
    // The folder's listing is sorted, so the expected names must be too.
    std::ranges::sort(expected);
    EXPECT_EQ(folder.Names(), expected);
}

TEST(FileSystem, TheLongestLegalNamesAreWritten) {
    const ScratchFolder folder;
    // A suffix of 14 characters such as ".kornavale-tmp" would take 242 to 256, one past the 255
    // that common file systems allow in a name.
    for (const std::size_t length : {242, 250, 255}) {
        const std::string name(length, 'n');
        EXPECT_TRUE(WriteWholeFile(folder.Path(name), "new")) << length;
        // The first write creates the file and this one replaces it.
        EXPECT_TRUE(WriteWholeFile(folder.Path(name), "replaced")) << length;
        EXPECT_EQ(folder.Read(name), "replaced") << length;
    }
    EXPECT_EQ(folder.Names().size(), 3u);
}

TEST(FileSystem, WritersOfOneFileNeverTakeEachOthersTurn) {
    const ScratchFolder folder;
    const std::string path = folder.Path("shared");
    constexpr int WRITERS = 4;
    constexpr int TURNS = 50;
    std::vector<std::string> texts;
    // From 1000 times "a" to 4000 times "d": as letters and lengths both differ, a mixture of two
    // writes or a leftover tail equals none of the texts.
    for (int writer = 0; writer < WRITERS; ++writer) texts.push_back(std::string(1000 * (writer + 1), 'a' + writer));

    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    for (const std::string& text : texts) {
        writers.emplace_back([&] {
            for (int turn = 0; turn < TURNS; ++turn) failures += !WriteWholeFile(path, text);
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures, 0);
    // Which writer comes last is left open, but its text must be there whole.
    EXPECT_EQ(std::ranges::count(texts, folder.Read("shared")), 1);
    EXPECT_EQ(folder.Names(), Names{"shared"});
}

TEST(FileSystem, AFailedWriteLeavesNothingBehind) {
    const ScratchFolder folder;
    // A file inside makes the folder one that a rename cannot replace.
    folder.Write("taken/kept", "kept");
    EXPECT_FALSE(WriteWholeFile(folder.Path("taken"), "cannot replace a folder"));
    EXPECT_FALSE(WriteWholeFile(folder.Path("missing/file"), "has no folder"));
    EXPECT_FALSE(WriteWholeFile("", "has no name"));
    // This lists the top level, so the file inside is checked on its own.
    EXPECT_EQ(folder.Names(), Names{"taken"});
    EXPECT_EQ(folder.Read("taken/kept"), "kept");
}

}  // namespace
}  // namespace kornavale
