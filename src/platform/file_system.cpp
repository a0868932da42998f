#include "platform/file_system.h"

#include <atomic>
#include <cerrno>
#include <chrono>

#include "base/number_text.h"
#include "base/text.h"
#include "platform/native_file.h"

namespace kornavale {
namespace {

namespace fs = std::filesystem;

constexpr char TEMPORARY_PREFIX[] = ".kornavale-";
constexpr char NUMBER_SEPARATOR[] = "-";
constexpr char TEMPORARY_EXTENSION[] = ".tmp";
constexpr auto ABANDONED_AFTER = std::chrono::minutes(10);
constexpr int MOST_NAME_TRIES = 100;

std::atomic<std::uint32_t> temporaryCount = 0;

struct TemporaryFile {
    fs::path path;
    std::FILE* file = nullptr;
};

// The process whose write made a temporary file of this name, or nothing for a name that no write of ours gives.
std::optional<std::uint32_t> TemporaryOwner(const fs::path& name) {
    std::string text;
    for (const auto character : name.native()) {
        if (character < ' ' || character > '~') return std::nullopt;  // ours are plain ASCII
        text += static_cast<char>(character);
    }
    std::string_view rest = text;
    if (!TakePrefix(rest, TEMPORARY_PREFIX) || !rest.ends_with(TEMPORARY_EXTENSION)) return std::nullopt;
    rest.remove_suffix(std::string_view(TEMPORARY_EXTENSION).size());
    const std::optional<std::uint32_t> owner = TakeUnsigned(rest);
    if (!owner || !TakePrefix(rest, NUMBER_SEPARATOR) || !TakeUnsigned(rest) || !rest.empty()) return std::nullopt;
    return owner;
}

// Left by a write that crashed. A recent file may be another machine's on a shared folder, whose process we cannot
// ask about, so it waits until it has been still for long.
bool IsAbandoned(const fs::path& file, fs::file_time_type now) {
    const std::optional<std::uint32_t> owner = TemporaryOwner(file.filename());
    if (!owner) return false;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    const fs::file_time_type written = fs::last_write_time(file, error);
    return !error && now - written > ABANDONED_AFTER && !ProcessExists(*owner);
}

// A failure here is no failure of the write: the files wait for the next one.
void RemoveAbandonedTemporaries(const fs::path& folder) {
    const fs::file_time_type now = fs::file_time_type::clock::now();
    for (const fs::path& name : NamesStartingWith(folder, TEMPORARY_PREFIX)) {
        const fs::path file = folder / name;
        std::error_code ignored;
        if (IsAbandoned(file, now)) fs::remove(file, ignored);  // a link itself, never what it names
    }
}

// Short, so that a target of the longest legal name has room beside it, and never one that another writer holds.
TemporaryFile CreateTemporaryBeside(const fs::path& target) {
    for (int attempt = 0; attempt < MOST_NAME_TRIES; ++attempt) {
        const std::string name = TEMPORARY_PREFIX + std::to_string(ProcessNumber()) + NUMBER_SEPARATOR +
                                 std::to_string(++temporaryCount) + TEMPORARY_EXTENSION;
        fs::path path = target.parent_path() / name;
        // Nothing may allocate once the file is there: an exception would leave it behind.
        if (std::FILE* file = CreateToWrite(path)) return {std::move(path), file};
        if (errno != EEXIST) break;  // only a taken name is worth another try
    }
    return {};
}

bool WriteToDisk(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
           FlushToDisk(file);
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    return std::string(folder).append(1, static_cast<char>(fs::path::preferred_separator)).append(name);
}

void CreateFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(NativePath(path), ignored);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(NativePath(path), ignored);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
    const fs::path source = NativePath(path);
    std::error_code error;
    if (!fs::is_regular_file(source, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(source, error);
    if (error || size > mostBytes) return std::nullopt;

    std::string bytes(size, '\0');
    std::FILE* file = OpenToRead(source);
    if (!file) return std::nullopt;
    const bool complete = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!complete) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    const fs::path target = LinkedFile(NativePath(path));
    if (target.empty()) return false;
    RemoveAbandonedTemporaries(FolderOf(target));
    const TemporaryFile temporary = CreateTemporaryBeside(target);
    if (!temporary.file) return false;
    const bool written = TakeAccessOf(target, temporary.file) && WriteToDisk(temporary.file, bytes);
    if (std::fclose(temporary.file) == 0 && written && MoveOver(temporary.path, target)) return true;
    std::error_code ignored;
    fs::remove(temporary.path, ignored);  // made for this write alone
    return false;
}

}  // namespace kornavale
