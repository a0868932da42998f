// What a still's file says about its colours and where it came from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "colour/output.h"
#include "platform/clock.h"

namespace kornavale {

struct Primaries {
    static constexpr std::uint32_t UNIT = 100000;

    std::uint8_t cicpCode;
    std::array<std::uint32_t, 8> coordinates;  // x and y of white, red, green and blue
};

// The code points of ITU-T H.273.
enum class CicpTransfer { Bt709 = 1, Unspecified = 2, Srgb = 13, Pq = 16, Hlg = 18 };

enum class StillTagging { None, Srgb, Cicp };

struct StillColorimetry {
    StillTagging tagging = StillTagging::None;
    const char* outputName = "";
    const Primaries* primaries = nullptr;  // null only when untagged
    CicpTransfer transfer = CicpTransfer::Unspecified;
    const char* untaggedReason = "";
};

struct StillTags {
    StillColorimetry colorimetry;
    std::string software;
    std::string stockLabel;
    std::string workingSpace;
    LocalTime time;
};

// For a still that is written now.
StillTags StillTagsFor(Output output, WorkingSpace workingSpace, const std::string& stockLabel);

}  // namespace kornavale
