#pragma once

#include "base/image_view.h"
#include "platform/plane_memory.h"

namespace kornavale {

// Uninitialised float planes of one size, in one block. Without memory the set is empty and so are its views.
class Planes {
public:
    Planes() = default;
    Planes(FrameSize size, int count);

    explicit operator bool() const { return memory_ != nullptr; }
    PlaneView Plane(int index) const;
    // Three planes in a row.
    ImageView Image(int firstPlane = 0) const {
        return {Plane(firstPlane), Plane(firstPlane + 1), Plane(firstPlane + 2)};
    }

private:
    FrameSize size_;
    int stride_ = 0;
    std::size_t planeFloats_ = 0;
    PlaneMemory memory_;
};

}  // namespace kornavale
