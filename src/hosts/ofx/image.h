#pragma once

#include <memory>
#include <optional>

#include "chain/host_frame.h"
#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

// One frame of a clip, which the host keeps for us for as long as this lives.
class Image {
public:
    // Nothing when the host has no such frame, or only one that is not whole rows of float RGBA.
    static std::optional<Image> Fetch(const Clip& clip, double time);

    // Top row first, so its row bytes are negative as a rule. In a CUDA render it lies in device memory.
    const HostFrame& Frame() const { return frame_; }

    // Where this image lies in the pixels of another one, y down.
    Rect PlaceIn(const Image& other) const;

private:
    struct Release {
        void operator()(PropertyHandle image) const;
    };

    Image() = default;
    bool ReadLayout();

    std::unique_ptr<OpaqueProperties, Release> handle_;
    HostFrame frame_;
    Rect bounds_;  // the host's, with y turned to point down
};

}  // namespace kornavale::ofx
