#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "desktop/scratch_folder.h"

namespace kornavale {
namespace {

using Names = std::vector<std::string>;

TEST(FileSystem, ReplacesAFileAndReadsItBackByteForByte) {
    const ScratchFolder folder;
    const std::string path = folder.Write("кадр", "an older and longer file");
    // Another writer's, or a crashed one's: not ours to take or remove.
    folder.Write("кадр.kornavale-tmp", "someone else's");
    const std::string bytes("a\r\n\0\x1A\n", 6);

    EXPECT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(folder.Read("кадр"), bytes);
    EXPECT_EQ(folder.Names(), (Names{"кадр", "кадр.kornavale-tmp"}));
    EXPECT_EQ(folder.Read("кадр.kornavale-tmp"), "someone else's");
    EXPECT_EQ(ReadWholeFile(path, 6), bytes);
    EXPECT_EQ(ReadWholeFile(path, 5), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path(), 1 << 20), std::nullopt);
}

TEST(FileSystem, TheLongestLegalNamesAreWritten) {
    const ScratchFolder folder;
    for (const std::size_t length : {242, 250, 255}) {
        const std::string name(length, 'n');
        EXPECT_TRUE(WriteWholeFile(folder.Path(name), "new")) << length;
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
    EXPECT_EQ(std::ranges::count(texts, folder.Read("shared")), 1);
    EXPECT_EQ(folder.Names(), Names{"shared"});
}

TEST(FileSystem, AFailedWriteLeavesNothingBehind) {
    const ScratchFolder folder;
    folder.Write("taken/kept", "kept");
    EXPECT_FALSE(WriteWholeFile(folder.Path("taken"), "cannot replace a folder"));
    EXPECT_FALSE(WriteWholeFile(folder.Path("missing/file"), "has no folder"));
    EXPECT_FALSE(WriteWholeFile("", "has no name"));
    EXPECT_EQ(folder.Names(), Names{"taken"});
    EXPECT_EQ(folder.Read("taken/kept"), "kept");
}

}  // namespace
}  // namespace kornavale
