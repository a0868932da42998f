// Files and folders, named by UTF-8 paths.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kornavale {

// Nothing when the system does not say where it is.
std::optional<std::string> DocumentsFolder();

// Whether the system's 8-bit code page can spell the path. On Linux it always can.
bool HasAnsiForm(const std::string& path);

std::string JoinPath(std::string_view folder, std::string_view name);

// Creates the missing levels too. A failure shows when a file in the folder is used.
void CreateFolder(const std::string& path);

bool FileExists(const std::string& path);

// Nothing for a file longer than `mostBytes`, and for a pipe or a device, whose reading may never end.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes);

// Writes under a temporary name of its own and then takes the target's place in one step, with the old file's
// permission bits, and on Linux its owner and group as far as the writer may give them; through a link, the file it
// names is replaced. After a failure the old file is whole and nothing is left behind. First it removes what crashed
// writes left beside the target.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace kornavale
