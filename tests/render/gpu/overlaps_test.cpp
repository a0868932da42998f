/*
 * Runs the shared check of overlay pairs on device renders: RenderOverlaysOnDevice is handed to
 * HiddenOverlayPixels as its renderer, and an empty answer means that no overlay hides pixels of
 * another.
 */
#include "render/gpu/gpu_fixture.h"
#include "support/overlay_pairs.h"

namespace kornavale {
namespace {

RenderedOverlays RenderOverlaysOnDevice(const std::string& words, const Picture& source) {
    RenderSettings settings = SettingsOf(words);
    const DevicePicture input(source), output{Picture(source.size)};
    settings.source = input.Frame();
    EXPECT_EQ(GpuRenderDriver(settings, output.Frame()), Status::Ok);
    return RenderedBy(settings, output.Read());
}

using GpuOverlays = GpuTest;

TEST_F(GpuOverlays, HideNoneOfEachOther) { EXPECT_EQ(HiddenOverlayPixels(RenderOverlaysOnDevice, {480, 270}), ""); }

}  // namespace
}  // namespace kornavale
