// What file_system.cpp needs from each system.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kornavale {

// Empty, which no file call accepts, for a path that cannot be converted.
std::filesystem::path NativePath(const std::string& path);

std::FILE* OpenToRead(const std::filesystem::path& path);

// Fails, with errno EEXIST, when the name is taken, so that it never writes through a link or into another's file.
std::FILE* CreateToWrite(const std::filesystem::path& path);

// The file that the path names through any links, which stay links; empty for a ring of links.
std::filesystem::path LinkedFile(const std::filesystem::path& path);

// The folder that holds the file; the current one for a bare name.
inline std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Not std::filesystem's folder listing, which ends the process when an allocation fails. Empty for a folder that
// cannot be read.
std::vector<std::filesystem::path> NamesStartingWith(const std::filesystem::path& folder, std::string_view prefix);

bool FlushToDisk(std::FILE* file);

// Tells this process's temporary files from those of others.
std::uint32_t ProcessNumber();

// Whether a process of this number runs on this machine, even one that this process may not touch.
bool ProcessExists(std::uint32_t number);

// Gives the new file what the system lets it keep of the old one's access (each system's file says what); a private
// file stays private.
bool TakeAccessOf(const std::filesystem::path& replaced, std::FILE* file);

// Puts the written file in the place of the target, in one step.
bool MoveOver(const std::filesystem::path& written, const std::filesystem::path& target);

}  // namespace kornavale
