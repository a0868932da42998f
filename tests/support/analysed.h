// Small pictures with known answers, and the readings that the analyses take of them.
#pragma once

#include <string>
#include <vector>

#include "analysis/frame_analyses.h"
#include "support/direct_render.h"

namespace kornavale {

inline constexpr FrameSize FULL_HD = {1920, 1080};

// No camera decode and a log output: the chain then leaves values as they are.
inline const std::string AS_IT_COMES = "p428=1 p426=1 ";

template <class ColourAt>
Picture Painted(FrameSize size, const ColourAt& colourAt) {
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Rgb<float> colour = colourAt(x, y);
            picture.At(x, y) = {colour.r, colour.g, colour.b, 1};
        }
    }
    return picture;
}

inline Picture Flat(FrameSize size, Rgb<float> colour) { return Picture(size, {colour.r, colour.g, colour.b, 1}); }

// With the Sample Point in pixels from the top left.
inline RenderSettings SettingsFor(std::string_view words, FrameSize size, PixelPoint samplePoint = {}) {
    HostParamArray params = ParamsOf(Shot().Read(words));
    params.samplePoint = samplePoint;
    RenderSettings settings;
    BuildRenderSettings(params, settings);
    FinalizeSettingsForFrame(settings, size);
    return settings;
}

inline RenderSettings Analysed(std::string_view words, const Picture& picture, PixelPoint samplePoint = {}) {
    RenderSettings settings = SettingsFor(words, picture.size, samplePoint);
    settings.source = FrameOf(picture);
    AnalyzeFrameCpu(settings);
    return settings;
}

inline std::vector<std::uint8_t> ScopeBytes(const RenderSettings& settings) {
    const std::uint8_t* const bytes = settings.scopeImage.get();
    return {bytes, bytes + OverlayImageView::PLANES * settings.readings.scopeBox.PlaneBytes()};
}

// From the box's top left.
inline int IndexAt(const OverlayImageView& image, int x, int y) { return image.planes[y * image.box.Width() + x]; }

}  // namespace kornavale
