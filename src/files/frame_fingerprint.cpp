/*
 * Hashes every eighth pixel of every eighth row, 240 x 135 of them for a 1920 x 1080 frame, and
 * reduces the hash to a seed.
 */
#include "files/frame_fingerprint.h"

#include "base/fnv_hash.h"

namespace kornavale {
namespace {

constexpr int SAMPLE_SPACING = 8;
constexpr std::uint32_t SEED_COUNT = 1000;

}  // namespace

std::optional<int> FrameFingerprint(const HostFrame& frame) {
    if (!frame || frame.size.width < SAMPLE_SPACING || frame.size.height < SAMPLE_SPACING) return std::nullopt;
    FnvHash32 hash;
    for (int y = 0; y < frame.size.height; y += SAMPLE_SPACING) {
        for (int x = 0; x < frame.size.width; x += SAMPLE_SPACING) {
            // Clamping comes first, as casting a float outside the byte's range is undefined.
            // Adding a half rounds: 0.5 becomes 128.
            const Rgb<float> codes = Clamp01(FetchHostPixel(frame, x, y)) * 255.0f + 0.5f;
            for (const float code : {codes.r, codes.g, codes.b}) hash.AddByte(static_cast<std::uint8_t>(code));
        }
    }
    return static_cast<int>(hash.Value() % SEED_COUNT);
}

}  // namespace kornavale
