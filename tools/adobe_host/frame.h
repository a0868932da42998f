#pragma once

#include <cstddef>
#include <vector>

#include "hosts/ae/api.h"
#include "pictures/picture.h"

namespace kornavale::adobe_host {

int BytesPerPixel(ae::PixelFormat format);

// A picture as After Effects and Premiere keep it: top row first, with a pixel of padding between rows.
// It converts by itself, so that the plug-in's readers and writers are not measured against themselves.
struct Frame {
    Frame(const Picture& picture, ae::PixelFormat pixelFormat);

    Picture ToPicture() const;
    ae::LayerDef World() {
        return {.data = bytes.data(), .rowBytes = rowBytes, .width = size.width, .height = size.height};
    }

    ae::PixelFormat format;
    FrameSize size;
    int rowBytes;
    std::vector<std::byte> bytes;
};

}  // namespace kornavale::adobe_host
