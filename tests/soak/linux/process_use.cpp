/*
 * Reads the process's use from /proc, counting threads and open descriptors as directory entries.
 */
#include "soak/process_use.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kornavale {

ProcessUse MeasureProcessUse() {
    const auto entries = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    long mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The product comes before the shift: 25600 pages of 4096 bytes are 100 MB.
    return {residentPages * getpagesize() >> 20, entries("/proc/self/task"), entries("/proc/self/fd")};
}

}  // namespace kornavale
