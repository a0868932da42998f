#include "platform/file_system.h"

#include <gtest/gtest.h>

#include "desktop/scratch_folder.h"

namespace kornavale {
namespace {

using Names = std::vector<std::string>;

TEST(FileSystem, ReplacesAFileAndReadsItBackByteForByte) {
    const ScratchFolder folder;
    const std::string path = folder.Write("кадр", "an older and longer file");
    folder.Write("кадр.kornavale-tmp", "left by a crash");
    const std::string bytes("a\r\n\0\x1A\n", 6);

    EXPECT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(folder.Read("кадр"), bytes);
    EXPECT_EQ(folder.Names(), Names{"кадр"});
    EXPECT_EQ(ReadWholeFile(path, 6), bytes);
    EXPECT_EQ(ReadWholeFile(path, 5), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path(), 1 << 20), std::nullopt);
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
