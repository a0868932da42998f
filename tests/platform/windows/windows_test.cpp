/*
 * Checks on Windows that clearing spares the temporary file of a living process, and that writing
 * through a symbolic link replaces its target. A suspended copy of the test program supplies a
 * process number that is in use until the test ends it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "desktop/scratch_folder.h"
#include "platform/file_system.h"
#include "platform/temporary_files.h"
#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

using Texts = std::vector<std::string>;

// Another copy of this program, held before its first instruction until it is ended.
class HeldProcess {
public:
    // If the process cannot be created, process_ stays zero and Number gives 0, which the test
    // checks before going on.
    HeldProcess() {
        wchar_t program[MAX_PATH];
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        STARTUPINFOW startup = {.cb = sizeof startup};
        CreateProcessW(program, nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                       &process_);
    }
    ~HeldProcess() { End(); }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    DWORD Number() const { return process_.dwProcessId; }
    // May be called again: process_ is cleared at the end, so the destructor does nothing after an
    // earlier call.
    void End() {
        if (!process_.hProcess) return;
        TerminateProcess(process_.hProcess, 0);
        // TerminateProcess returns before the process has ended, so without this wait the next
        // write could still find it alive.
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
    }

private:
    PROCESS_INFORMATION process_ = {};
};

TEST(WindowsFiles, ATemporaryFileOfALiveProcessStaysUntilItEnds) {
    const ScratchFolder folder;
    const std::string path = folder.Write("still", "old");
    HeldProcess other;
    ASSERT_NE(other.Number(), 0u);
    // The file is old enough to be removed, so just the living process protects it.
    const std::string others = TemporaryName(other.Number(), "1");
    folder.Write(others, "part of a still");
    folder.Age(others, LONG_STILL);

    EXPECT_TRUE(WriteWholeFile(path, "new"));
    EXPECT_EQ(folder.Names(), (Texts{others, "still"}));
    other.End();
    EXPECT_TRUE(WriteWholeFile(path, "newer"));
    EXPECT_EQ(folder.Names(), Texts{"still"});
}

bool IsLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set, so without the first test a missing file would
    // pass for a link.
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

TEST(WindowsFiles, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
    const ScratchFolder folder;
    folder.Write("grades/look", "old");
    const std::wstring link = ToWide(folder.Path("current"));
    // Wine reports success and makes nothing; Windows wants developer mode or an administrator.
    CreateSymbolicLinkW(link.c_str(), ToWide(folder.Path("grades/look")).c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    // The file itself is asked, because the call's own result cannot be relied on.
    if (!IsLink(link)) GTEST_SKIP() << "this system made no symbolic link";

    EXPECT_TRUE(WriteWholeFile(folder.Path("current"), "new"));
    EXPECT_EQ(folder.Read("grades/look"), "new");
    EXPECT_EQ(folder.Names(), (Texts{"current", "grades"}));
    // Renaming a new file over the link would have left a plain file here.
    EXPECT_TRUE(IsLink(link));
}

}  // namespace
}  // namespace kornavale
