#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kornavale {

// A temporary folder, removed at the end. Its name is in several scripts, so every test that uses it tries such paths.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const;

    // Creates the folders on the way, and returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // Dates the file's last write that long ago.
    void Age(std::string_view name, std::chrono::seconds age) const;
    // Empty when there is no such file.
    std::string Read(std::string_view name) const;
    // Of what lies directly in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string path_;
};

}  // namespace kornavale
