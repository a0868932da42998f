#include "platform/file_system.h"

#include <atomic>
#include <cerrno>

#include "platform/native_file.h"

namespace kornavale {
namespace {

namespace fs = std::filesystem;

constexpr char TEMPORARY_PREFIX[] = ".kornavale-";
constexpr char TEMPORARY_EXTENSION[] = ".tmp";
constexpr int MOST_NAME_TRIES = 100;

std::atomic<std::uint32_t> temporaryCount = 0;

struct TemporaryFile {
    fs::path path;
    std::FILE* file = nullptr;
};

// Short, so that a target of the longest legal name has room beside it, and never one that another writer holds.
TemporaryFile CreateTemporaryBeside(const fs::path& target) {
    for (int attempt = 0; attempt < MOST_NAME_TRIES; ++attempt) {
        const std::string name = TEMPORARY_PREFIX + std::to_string(ProcessNumber()) + "-" +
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
    const TemporaryFile temporary = CreateTemporaryBeside(target);
    if (!temporary.file) return false;
    const bool written = TakeAccessOf(target, temporary.file) && WriteToDisk(temporary.file, bytes);
    if (std::fclose(temporary.file) == 0 && written && MoveOver(temporary.path, target)) return true;
    std::error_code ignored;
    fs::remove(temporary.path, ignored);  // made for this write alone
    return false;
}

}  // namespace kornavale
