#pragma once

#include <cstdint>

namespace kornavale {

// How a render ended. The numbers are After Effects' own, so that adapter passes them on as they are.
enum class [[nodiscard]] Status : std::int32_t{
    Ok = 0, OutOfMemory = 4, MissingSuite = 13, InternalFailure = 512, UnrecognisedFormat = 514, UnusableFrame = 516,
};

}  // namespace kornavale
