// The host's pictures and times, in our terms.
#pragma once

#include <optional>

#include "chain/render_settings.h"
#include "hosts/ae/api.h"
#include "hosts/common/host_numbers.h"
#include "settings/build_settings.h"

namespace kornavale::ae {

constexpr FrameSize SizeOf(const LayerDef& world) { return {world.width, world.height}; }

constexpr FrameSize LayerSize(const InData& in) { return {in.width, in.height}; }

constexpr HostFrame FrameOf(const LayerDef& world, HostPixelFormat format) {
    return {world.data, world.rowBytes, format, SizeOf(world)};
}

// For the three depths that After Effects renders in on the CPU.
constexpr std::optional<HostPixelFormat> CpuFormatOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::Argb8: return HostPixelFormat::Argb8;
        case PixelFormat::Argb16: return HostPixelFormat::Argb16;
        case PixelFormat::ArgbFloat: return HostPixelFormat::ArgbFloat;
        default: return std::nullopt;
    }
}

// A still image has no frames to count.
constexpr std::optional<int> FrameNumber(const InData& in) {
    return in.timeStep > 0 ? std::optional(in.currentTime / in.timeStep) : std::nullopt;
}

inline void SetFrameTime(const InData& in, RenderSettings& settings) {
    const std::optional<int> frame = FrameNumber(in);
    if (!frame) return;
    settings.frameNumber = *frame;
    settings.frameRate = static_cast<float>(in.timeScale) / static_cast<float>(in.timeStep);
}

// 1 when the host gives no ratio.
constexpr double ValueOf(Ratio ratio) {
    return ratio.denominator ? static_cast<double>(ratio.numerator) / ratio.denominator : 1;
}

// High quality at full resolution: only then are the slow refinements worth their time.
constexpr bool IsFullQuality(const InData& in) {
    return in.quality >= Quality::High && ValueOf(in.downsampleX) == 1 && ValueOf(in.downsampleY) == 1;
}

// Builds the settings for the frame that the host asks for, at its time and its resolution; below full quality,
// High Quality is off and no neighbours are fetched. A temporal reason that the caller has set stands.
inline void BuildSettingsAsAsked(const InData& in, HostParamArray params, RenderSettings& settings) {
    SetFrameTime(in, settings);
    if (!IsFullQuality(in)) {
        if (!settings.temporalReason) settings.temporalReason = TemporalStatus::BelowFullResolution;
        params.Set(Param::HighQuality, 0);
    }
    BuildRenderSettings(params, settings);
    settings.renderScale = RenderScaleOf(ValueOf(in.downsampleX), ValueOf(in.downsampleY));
}

// What a render would work with, for an action that needs to know.
inline RenderSettings SettingsForLayer(const HostParamArray& params, FrameSize layer) {
    RenderSettings settings = SnapshotRenderSettings(params);
    FinalizeSettingsForFrame(settings, layer);
    return settings;
}

}  // namespace kornavale::ae
