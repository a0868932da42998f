/*
 * Checks whether a finished frame is the one the armed order waits for, and if so converts, tags
 * and writes it. Both hooks ask that question first, which leaves a matching order armed; only
 * WriteStill takes it. A device frame is checked before its read-back and again afterwards, since
 * another render may have taken the order meanwhile.
 */
#include "files/still_export.h"

#include <new>

#include "base/fnv_hash.h"
#include "chain/modules.h"
#include "files/still_request.h"
#include "files/still_writers.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

StillKey KeyOf(const RenderSettings& settings) { return {SettingsFingerprint(settings), settings.frameNumber}; }

bool IsWanted(const RenderSettings& settings, const HostFrame& frame) {
    StillExportRequest& request = GetStillExportRequest();
    return request.IsPending() && frame && !frame.size.IsEmpty() && request.Wants(KeyOf(settings));
}

void WriteStill(const RenderSettings& settings, const HostFrame& frame) {
    // Taken before the costly conversion, so that of several renders that passed IsWanted only one
    // goes on. From here on the order is gone, whether or not the file gets written.
    const std::optional<StillOrder> order = GetStillExportRequest().Take(KeyOf(settings));
    if (!order) return;  // another render was quicker
    const StillImage image = StillPixelConverter(frame);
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
    for (const Module& module : MODULES) add(module.isOn(settings));
    // A missing creative LUT counts as 0. The order and number of the values shape the result, so
    // a change here gives the same look another fingerprint.
    add(settings.pushPullOn, settings.printSoftnessOn, settings.creativeLut ? settings.creativeLut->id : 0);
    return hash.Value();
}

void StillExportHook(const RenderSettings& settings, const HostFrame& frame) try {
    if (IsWanted(settings, frame)) WriteStill(settings, frame);
} catch (const std::bad_alloc&) {
}

void StillExportHook(const RenderSettings& settings, const HostFrame& deviceFrame, const FrameReadBack& readBack) {
    if (!IsWanted(settings, deviceFrame)) return;
    if (const FrameCopy copy = readBack(deviceFrame)) StillExportHook(settings, copy.frame);
}

}  // namespace kornavale
