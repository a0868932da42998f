// The bytes of a still's file. Nothing is compressed: the render that writes a still keeps the user waiting.
#pragma once

#include <optional>

#include "files/byte_sink.h"
#include "files/still_image.h"
#include "files/still_tags.h"

namespace kornavale {

// Both return nothing for a picture too large for the format's 32-bit lengths. The depth is 8 or 16.
std::optional<ByteSink> PngStillWriter(const StillImage& image, int bitDepth, const StillTags& tags);

std::optional<ByteSink> TiffStillWriter(const StillImage& image, const StillTags& tags);

}  // namespace kornavale
