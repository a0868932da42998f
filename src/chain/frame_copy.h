#pragma once

#include <memory>

#include "chain/host_frame.h"

namespace kornavale {

// A frame in host memory of its own.
struct FrameCopy {
    std::unique_ptr<std::byte[]> memory;
    HostFrame frame;

    explicit operator bool() const { return memory != nullptr; }
};

}  // namespace kornavale
