// Renders through the settings builder and the CPU driver, with no host in between.
#pragma once

#include <algorithm>
#include <cmath>

#include "chain/render_settings.h"
#include "pictures/picture.h"
#include "render/cpu/render_cpu.h"
#include "settings/build_settings.h"
#include "support/picture_cases.h"

namespace kornavale {

// The picture must outlive the frame.
inline HostFrame FrameOf(const Picture& picture) {
    return {const_cast<Picture::Pixel*>(&picture.At(0, 0)), -picture.RowBytes(), HostPixelFormat::RgbaFloat,
            picture.size};
}

// Finalised for the shot's size, and still without a source.
inline RenderSettings SettingsOf(const Shot& shot) {
    RenderSettings settings;
    settings.frameNumber = shot.frame;
    settings.frameRate = static_cast<float>(shot.frameRate);
    BuildRenderSettings(ParamsOf(shot), settings);
    settings.renderScale = static_cast<float>(shot.renderScale);
    FinalizeSettingsForFrame(settings, shot.size);
    return settings;
}

// For words as in pictures/shot.h.
inline RenderSettings SettingsOf(std::string_view words) { return SettingsOf(Shot().Read(words)); }

inline Picture RenderDirectly(RenderSettings& settings, const Picture& source) {
    Picture output(source.size);
    settings.source = FrameOf(source);
    EXPECT_EQ(RenderFullFrameCpu(settings, FrameOf(output)), Status::Ok);
    return output;
}

// In the colour channels.
inline float LargestDifference(const Picture& a, const Picture& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.pixels[i][c] - b.pixels[i][c]));
    }
    return largest;
}

// At the source's size, whatever the words say.
inline Picture RenderDirectly(std::string_view words, const Picture& source) {
    Shot shot = Shot().Read(words);
    shot.size = source.size;
    RenderSettings settings = SettingsOf(shot);
    return RenderDirectly(settings, source);
}

}  // namespace kornavale
