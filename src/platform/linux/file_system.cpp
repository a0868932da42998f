#include "platform/file_system.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/text.h"
#include "platform/native_file.h"

namespace kornavale {
namespace {

constexpr std::size_t MOST_USER_DIRS_BYTES = 65536;

std::optional<std::string> FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

// Desktops in other languages name the folder in a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::optional<std::string> DesktopDocumentsFolder(const std::string& home) {
    const std::string configuration = FolderFromEnvironment("XDG_CONFIG_HOME").value_or(JoinPath(home, ".config"));
    const std::string file =
        ReadWholeFile(JoinPath(configuration, "user-dirs.dirs"), MOST_USER_DIRS_BYTES).value_or("");
    for (std::string_view rest = file; !rest.empty();) {
        std::string_view line = WithoutLeadingBlanks(TakeLine(rest));
        if (!TakePrefix(line, "XDG_DOCUMENTS_DIR=\"")) continue;
        line = line.substr(0, line.rfind('"'));
        if (line.starts_with('/')) return std::string(line);
        // The bare home folder stands for "there is none".
        if (TakePrefix(line, "$HOME/") && !line.empty()) return JoinPath(home, line);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DocumentsFolder() {
    const std::optional<std::string> home = FolderFromEnvironment("HOME");
    if (!home) return std::nullopt;
    return DesktopDocumentsFolder(*home).value_or(JoinPath(*home, "Documents"));
}

bool HasAnsiForm(const std::string&) { return true; }

std::filesystem::path NativePath(const std::string& path) { return path; }

std::FILE* OpenToRead(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rbe"); }

std::FILE* CreateToWrite(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wbxe"); }

// EINVAL: the file system has no such operation.
bool FlushToDisk(std::FILE* file) { return fsync(fileno(file)) == 0 || errno == EINVAL; }

}  // namespace kornavale
