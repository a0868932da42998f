#include "platform/file_system.h"

#include <fcntl.h>
#include <io.h>
#include <shlobj.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/native_file.h"
#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

std::optional<std::string> KnownDocumentsFolder() {
    wchar_t* path = nullptr;
    const bool known = SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path));
    const std::optional<std::string> folder = known ? FromWide(path) : std::nullopt;
    CoTaskMemFree(path);
    return folder;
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

bool FlushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

std::uint32_t ProcessNumber() { return GetCurrentProcessId(); }

// MoveOver keeps the replaced file's security and attributes.
bool TakeAccessOf(const std::filesystem::path&, std::FILE*) { return true; }

// Only a target that is there can be replaced; a new one is moved into place.
bool MoveOver(const std::filesystem::path& written, const std::filesystem::path& target) {
    if (ReplaceFileW(target.c_str(), written.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        return true;
    }
    return GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
           MoveFileExW(written.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace kornavale
