#include "platform/file_system.h"

#include "platform/native_file.h"

namespace kornavale {
namespace {

namespace fs = std::filesystem;

constexpr char TEMPORARY_SUFFIX[] = ".kornavale-tmp";

bool WriteNewFile(const fs::path& path, std::string_view bytes) {
    std::FILE* file = CreateToWrite(path);
    if (!file) return false;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 && FlushToDisk(file);
    return std::fclose(file) == 0 && written;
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
    const fs::path target = NativePath(path);
    if (target.empty()) return false;
    const fs::path temporary = NativePath(path + TEMPORARY_SUFFIX);
    std::error_code error;
    fs::remove(temporary, error);  // a host that crashed may have left one
    if (WriteNewFile(temporary, bytes)) {
        fs::rename(temporary, target, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace kornavale
