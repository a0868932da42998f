#include "files/still_export.h"

#include <cstdlib>
#include <new>

#include "base/fnv_hash.h"
#include "files/still_request.h"
#include "files/still_writers.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

constexpr int HALF_PIXEL_BYTES = 8;

StillKey KeyOf(const RenderSettings& settings) { return {SettingsFingerprint(settings), settings.frameNumber}; }

bool IsWanted(const RenderSettings& settings, const HostFrame& frame) {
    StillExportRequest& request = GetStillExportRequest();
    return request.IsPending() && frame && !frame.size.IsEmpty() && request.Wants(KeyOf(settings));
}

void WriteStill(const RenderSettings& settings, const HostFrame& frame, bool halfFloat) {
    const std::optional<StillOrder> order = GetStillExportRequest().Take(KeyOf(settings));
    if (!order) return;  // another render was quicker
    const StillImage image = StillPixelConverter(frame, halfFloat);
    const StillTags tags = StillTagsFor(settings.output.id, settings.ws.id, order->stockLabel);
    const std::optional<ByteSink> file = order->format == StillFormat::Tiff16
                                             ? TiffStillWriter(image, tags)
                                             : PngStillWriter(image, order->format == StillFormat::Png8 ? 8 : 16, tags);
    if (file) static_cast<void>(WriteWholeFile(order->path, *file));
}

}  // namespace

std::uint64_t SettingsFingerprint(const RenderSettings& settings) {
    FnvHash64 hash;
    const auto add = [&hash](auto... values) { (hash.AddInteger(static_cast<std::uint64_t>(values)), ...); };
    add(settings.camera.id, settings.ws.id, settings.stock.id, settings.output.id);
    add(settings.show.exposureViewOn, settings.show.skinViewOn, settings.show.preFilmDiag, settings.show.diagCode);
    add(settings.colorGradeOn, settings.balanceOn, settings.pushPullOn, settings.filmLookOn, settings.vignetteOn);
    add(settings.denoiseOn, settings.grainOn, settings.dirtOn, settings.mtfOn, settings.adjacencyOn);
    add(settings.halationOn, settings.diffusionOn, settings.localContrastOn, settings.dyeCloudOn);
    add(settings.printSoftnessOn, settings.gateWeaveOn, settings.creativeLut ? settings.creativeLut->id : 0);
    return hash.Value();
}

void StillExportHook(const RenderSettings& settings, const HostFrame& frame) try {
    if (IsWanted(settings, frame)) WriteStill(settings, frame, false);
} catch (const std::bad_alloc&) {
}

void StillExportHook(const RenderSettings& settings, const HostFrame& deviceFrame, bool halfFloat,
                     const FrameReadBack& readBack) try {
    if (!IsWanted(settings, deviceFrame)) return;
    const std::ptrdiff_t width = deviceFrame.size.width;
    const std::ptrdiff_t rows = deviceFrame.size.height;
    const std::ptrdiff_t rowLength = width * (halfFloat ? HALF_PIXEL_BYTES : PixelBytes(deviceFrame.format));
    const bool bottomUp = deviceFrame.rowBytes < 0;
    const std::ptrdiff_t topRow = bottomUp ? rows - 1 : 0;  // counted from the lowest address

    std::vector<std::byte> copy(rowLength * rows);
    const std::byte* lowest = static_cast<const std::byte*>(deviceFrame.pixels) + topRow * deviceFrame.rowBytes;
    if (!readBack(copy.data(), lowest, std::abs(deviceFrame.rowBytes), rowLength, rows)) return;
    WriteStill(settings,
               {&copy[topRow * rowLength], bottomUp ? -rowLength : rowLength, deviceFrame.format, deviceFrame.size},
               halfFloat);
} catch (const std::bad_alloc&) {
}

}  // namespace kornavale
