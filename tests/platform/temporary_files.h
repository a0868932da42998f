// Files that a crashed write would have left.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace kornavale {

// Either side of how long a crashed write's file must lie still before it is removed.
constexpr std::chrono::minutes LONG_STILL(11), LATELY(9);
// Not below 2^22, which Linux's process numbers stay below, and odd, where those of Windows are multiples of four.
constexpr std::uint32_t NO_SUCH_PROCESS = 4194305;

inline std::string TemporaryName(std::uint32_t process, std::string_view count) {
    return ".kornavale-" + std::to_string(process) + "-" + std::string(count) + ".tmp";
}

}  // namespace kornavale
