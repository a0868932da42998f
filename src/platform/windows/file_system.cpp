#include "platform/file_system.h"

#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <sys/stat.h>
#include <windows.h>

#include <memory>

#include "platform/native_file.h"
#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

constexpr int MOST_MOVE_TRIES = 20;
constexpr DWORD MOVE_PAUSE_MS = 1;

std::optional<std::string> KnownDocumentsFolder() {
    wchar_t* path = nullptr;
    const bool known = SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path));
    const std::optional<std::string> folder = known ? FromWide(path) : std::nullopt;
    CoTaskMemFree(path);
    return folder;
}

// Empty when the system cannot name it.
std::wstring FinalPathOf(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) break;
        const bool fits = length < path.size();  // else it counts the terminating null
        path.resize(length);
        if (fits) return path;
    }
    return {};
}

}  // namespace

std::optional<std::string> DocumentsFolder() {
    if (std::optional<std::string> known = KnownDocumentsFolder()) return known;
    const wchar_t* profile = _wgetenv(L"USERPROFILE");
    return profile ? FromWide(std::wstring(profile) + L"\\Documents") : std::nullopt;
}

bool HasAnsiForm(const std::string& path) {
    // These two spell everything, and refuse to be asked about lost characters.
    if (GetACP() == CP_UTF7 || GetACP() == CP_UTF8) return true;
    BOOL lostAny = FALSE;
    const int length =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, ToWide(path).c_str(), -1, nullptr, 0, nullptr, &lostAny);
    return length > 0 && !lostAny;
}

std::filesystem::path NativePath(const std::string& path) { return ToWide(path); }

std::FILE* OpenToRead(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }

// The older C runtime has no "x" mode.
std::FILE* CreateToWrite(const std::filesystem::path& path) {
    const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* file = _fdopen(descriptor, "wb");
    if (!file) _close(descriptor);
    return file;
}

// MinGW's library sees no link, so the system follows them. A path that names nothing yet is the new file's own.
std::filesystem::path LinkedFile(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    const std::wstring named = FinalPathOf(file);
    CloseHandle(file);
    return named.empty() ? path : std::filesystem::path(named);
}

// The system's pattern also matches short forms of names, and ignores case; what does not parse is left anyway.
std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = (folder / ToWide(prefix)).native() + L"*";
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> closing(search, FindClose);
    do {
        names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    return names;
}

bool FlushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

std::uint32_t ProcessNumber() { return GetCurrentProcessId(); }

// Only a number that no process has is refused as a parameter. One that has ended still opens while anyone holds it.
bool ProcessExists(std::uint32_t number) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, number);
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD exitCode = STILL_ACTIVE;
    const bool ended = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    CloseHandle(process);
    return !ended;
}

// Keeps nothing of the old file: the new one takes its access from the folder and is the writer's. The one bit a file
// has, read-only, refuses the move anyway.
bool TakeAccessOf(const std::filesystem::path&, std::FILE*) { return true; }

// Not ReplaceFileW, which is no single step: two writers at once leave its backup files behind. A target that another
// writer is moving, or that a reader holds open, is refused for a moment, so that is worth a few more tries.
bool MoveOver(const std::filesystem::path& written, const std::filesystem::path& target) {
    for (int attempt = 0; attempt < MOST_MOVE_TRIES; ++attempt) {
        if (MoveFileExW(written.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
        if (GetLastError() != ERROR_ACCESS_DENIED && GetLastError() != ERROR_SHARING_VIOLATION) return false;
        Sleep(MOVE_PAUSE_MS);
    }
    return false;
}

}  // namespace kornavale
