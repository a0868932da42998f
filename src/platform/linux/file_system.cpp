#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "base/text.h"
#include "platform/native_file.h"

namespace kornavale {
namespace {

constexpr std::size_t MOST_USER_DIRS_BYTES = 65536;
constexpr mode_t PERMISSION_BITS = 0777;  // not set-user-id and the like, which belong to the old owner
constexpr int MOST_LINK_HOPS = 40;        // as the system allows when it resolves a path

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

// Only then does a power cut keep a rename.
void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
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

std::filesystem::path LinkedFile(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    for (int hop = 0; hop < MOST_LINK_HOPS; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return file;
        const std::filesystem::path named = std::filesystem::read_symlink(file, error);
        if (error) return file;
        file = file.parent_path() / named;
    }
    return {};
}

std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::filesystem::path> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) return names;
    while (const dirent* entry = readdir(listing.get())) {
        if (std::string_view(entry->d_name).starts_with(prefix)) names.emplace_back(entry->d_name);
    }
    return names;
}

std::uint32_t ProcessNumber() { return static_cast<std::uint32_t>(getpid()); }

// kill takes 0, and what pid_t holds as negative, for groups of processes; no process has such a number.
bool ProcessExists(std::uint32_t number) {
    if (number == 0 || number > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max())) return false;
    return kill(static_cast<pid_t>(number), 0) == 0 || errno != ESRCH;
}

// Keeps the permission bits, the group where the writer belongs to it, and the owner where the writer is root. The
// set-user-id bits, access lists and extended attributes are the new file's own.
bool TakeAccessOf(const std::filesystem::path& replaced, std::FILE* file) {
    struct stat old;
    if (stat(replaced.c_str(), &old) != 0) return errno == ENOENT;
    const int descriptor = fileno(file);
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0) static_cast<void>(fchown(descriptor, -1, old.st_gid));
    return fchmod(descriptor, old.st_mode & PERMISSION_BITS) == 0;
}

// The new file is in place even when its folder cannot be flushed, so that is still a save: to fail would say that the
// old file is whole.
bool MoveOver(const std::filesystem::path& written, const std::filesystem::path& target) {
    if (std::rename(written.c_str(), target.c_str()) != 0) return false;
    FlushFolder(FolderOf(target));
    return true;
}

// EINVAL: the file system has no such operation.
bool FlushToDisk(std::FILE* file) { return fsync(fileno(file)) == 0 || errno == EINVAL; }

}  // namespace kornavale
