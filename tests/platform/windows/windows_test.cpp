#include <gtest/gtest.h>
#include <windows.h>

#include "desktop/scratch_folder.h"
#include "platform/file_system.h"
#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

using Texts = std::vector<std::string>;

bool IsLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

TEST(WindowsFiles, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    const ScratchFolder folder;
    folder.Write("grades/look", "old");
    const std::wstring link = ToWide(folder.Path("current"));
    // Wine reports success and makes nothing; Windows wants developer mode or an administrator.
    CreateSymbolicLinkW(link.c_str(), ToWide(folder.Path("grades/look")).c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (!IsLink(link)) GTEST_SKIP() << "this system made no symbolic link";

    EXPECT_TRUE(WriteWholeFile(folder.Path("current"), "new"));
    EXPECT_EQ(folder.Read("grades/look"), "new");
    EXPECT_EQ(folder.Names(), (Texts{"current", "grades"}));
    EXPECT_TRUE(IsLink(link));
}

}  // namespace
}  // namespace kornavale
