// What every target defines. libFuzzer calls it; in an ordinary build, replay.cpp does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length);

namespace kornavale {

// A fuzzer notices nothing gentler than a crash.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace kornavale
