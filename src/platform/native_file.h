// What file_system.cpp needs from each system.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace kornavale {

// Empty, which no file call accepts, for a path that cannot be converted.
std::filesystem::path NativePath(const std::string& path);

std::FILE* OpenToRead(const std::filesystem::path& path);

// Fails when the name is taken, so that it never writes through a link.
std::FILE* CreateToWrite(const std::filesystem::path& path);

bool FlushToDisk(std::FILE* file);

}  // namespace kornavale
