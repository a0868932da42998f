// For programs on the CUDA stand-in: a picture in device memory, as a host would hand it over.
#pragma once

#include <gtest/gtest.h>

#include "pictures/picture.h"
#include "render/gpu/device_frames.h"
#include "render/gpu/render_gpu.h"

namespace kornavale {

struct DeviceLayout {
    HostPixelFormat format = HostPixelFormat::RgbaFloat;
    bool bottomUp = true;
    int paddingPixels = 0;  // after each row
};

// Owns the device memory that its frame points into, so the frame is good only while this object
// lives.
class DevicePicture {
public:
    explicit DevicePicture(const Picture& picture, DeviceLayout layout = {}) {
        // Padding comes from laying out a wider picture and then taking a part of it: 100 pixels
        // with a padding of 8 give rows of 108 and a frame of 100.
        const FrameSize padded = {picture.size.width + layout.paddingPixels, picture.size.height};
        // Only the sign of the row bytes matters here, as the direction of the rows. PackedLike
        // supplies the address and the real row size.
        const HostFrame model = {nullptr, layout.bottomUp ? -1 : 1, layout.format, padded};
        std::vector<std::byte> bytes(PackedBytes(model));
        const HostFrame staged = PackedLike(model, bytes.data());
        // Visits the picture's own pixels, so the padding keeps the zeros that the vector began
        // with.
        ForEachChannel(staged, picture,
                       [](auto& stored, float value) { stored = std::decay_t<decltype(stored)>(value); });
        memory_ = DeviceBuffer(bytes.size(), AllocationKind::Plain);
        EXPECT_EQ(cudaMemcpy(memory_.Data(), bytes.data(), bytes.size(), cudaMemcpyHostToDevice), cudaSuccess);
        frame_ = PartOf(PackedLike(model, memory_.Data()), WholeFrame(picture.size));
    }

    const HostFrame& Frame() const { return frame_; }

    Picture Read() const {
        Picture picture(frame_.size);
        ForEachChannel(ReadBackFrame(frame_).frame, picture, [](auto stored, float& value) { value = float(stored); });
        return picture;
    }

private:
    // Serves both directions: the constructor's visitor writes to the frame, and that of Read
    // writes to the picture. PLACES turns the picture's channel order into the format's, so where
    // BLUE is 0, channel 2 goes to place 0.
    template <class Pixels, class Visit>
    static void ForEachChannel(const HostFrame& frame, Pixels& picture, const Visit& visit) {
        WithLayout(frame.format, [&]<class Layout>(Layout) {
            constexpr int PLACES[] = {Layout::RED, Layout::GREEN, Layout::BLUE, Layout::ALPHA};
            for (int y = 0; y < picture.size.height; ++y) {
                for (int x = 0; x < picture.size.width; ++x) {
                    for (int c = 0; c < 4; ++c)
                        visit(PixelAddress<Layout>(frame, x, y)[PLACES[c]], picture.At(x, y)[c]);
                }
            }
        });
    }

    DeviceBuffer memory_;
    HostFrame frame_;
};

}  // namespace kornavale
