/*
 * Keeps test files in a randomly named folder under the system's temporary one. Names come and go
 * as UTF-8 and become filesystem paths only inside, through FromUtf8 and ToUtf8; Write, Age and
 * Read all find a file through Path.
 */
#include "desktop/scratch_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace kornavale {
namespace {

namespace fs = std::filesystem;

// A char8_t string is read as UTF-8 on every platform, while a plain one goes through the code
// page on Windows.
fs::path FromUtf8(std::string_view text) { return std::u8string(text.begin(), text.end()); }

std::string ToUtf8(fs::path path) {
    const std::u8string text = path.make_preferred().u8string();
    return {text.begin(), text.end()};
}

}  // namespace

ScratchFolder::ScratchFolder()
    : path_(ToUtf8(fs::temp_directory_path() / FromUtf8("Плёнка 映画 " + std::to_string(std::random_device()())))) {
    fs::create_directory(FromUtf8(path_));
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    fs::remove_all(FromUtf8(path_), ignored);
}

std::string ScratchFolder::Path(std::string_view name) const { return ToUtf8(FromUtf8(path_) / FromUtf8(name)); }

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = FromUtf8(Path(name));
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return Path(name);
}

void ScratchFolder::Age(std::string_view name, std::chrono::seconds age) const {
    fs::last_write_time(FromUtf8(Path(name)), fs::file_time_type::clock::now() - age);
}

std::string ScratchFolder::Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(FromUtf8(Path(name)), std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> ScratchFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FromUtf8(path_))) names.push_back(ToUtf8(entry.path().filename()));
    std::ranges::sort(names);
    return names;
}

}  // namespace kornavale
