/*
 * Fetches one frame of a clip from the host and presents it as a HostFrame with its top row first.
 * Fetch takes ownership of the host's image, and ReadLayout then checks its format, bounds and
 * memory layout before it is handed out. OpenFX counts y upwards from the bottom row, so both the
 * bounds and the row order are flipped here.
 */
#include "hosts/ofx/image.h"

#include <algorithm>

#include "hosts/common/frame_setup.h"
#include "hosts/ofx/host.h"

namespace kornavale::ofx {
namespace {

constexpr HostPixelFormat FORMAT = HostPixelFormat::RgbaFloat;
// Far beyond any real frame, and small enough that no difference of two coordinates overflows.
constexpr int FARTHEST_COORDINATE = 1 << 28;

// Two coordinates within these limits differ by at most 2^29, which fits an int of 32 bits.
bool IsWithinReach(int coordinate) { return coordinate >= -FARTHEST_COORDINATE && coordinate <= FARTHEST_COORDINATE; }

}  // namespace

void Image::Release::operator()(PropertyHandle image) const { EffectCalls().clipReleaseImage(image); }

std::optional<Image> Image::Fetch(const Clip& clip, double time) {
    PropertyHandle handle = nullptr;
    if (!clip.handle || EffectCalls().clipGetImage(clip.handle, time, nullptr, &handle) != OfxStatus::Ok) {
        return std::nullopt;
    }
    Image image;
    // Ownership comes before the checks, so an image that ReadLayout rejects still goes back to
    // the host.
    image.handle_.reset(handle);
    if (!image.ReadLayout()) return std::nullopt;
    return image;
}

bool Image::ReadLayout() {
    const PropertySet image(handle_.get());
    if (image.Get(property::DEPTH) != FLOAT_DEPTH || image.Get(property::COMPONENTS) != RGBA_COMPONENTS) return false;

    const auto bounds = image.Get(property::BOUNDS);
    if (!bounds || !std::ranges::all_of(*bounds, IsWithinReach)) return false;
    const auto [x1, y1, x2, y2] = *bounds;
    // Bounds of 0, 0, 1920, 1080 become top -1080 and bottom 0, which keeps the height at 1080.
    bounds_ = {.left = x1, .top = -y2, .right = x2, .bottom = -y1};

    auto* bottomRow = static_cast<std::byte*>(image.Get(property::DATA));
    const std::ptrdiff_t rowBytes = image.Get(property::ROW_BYTES).value_or(0);
    const FrameSize size = {bounds_.Width(), bounds_.Height()};
    if (!IsUsableOnCpu({bottomRow, rowBytes, FORMAT, size})) return false;
    // Starts at the last row in memory and steps backwards. With 1080 rows of 30720 bytes, the top
    // row begins 1079 * 30720 bytes after the data pointer.
    frame_ = {
        .pixels = bottomRow + rowBytes * (bounds_.Height() - 1), .rowBytes = -rowBytes, .format = FORMAT, .size = size};
    return true;
}

// An image with left 100 and top -900 lies at 100, 180 in one with left 0 and top -1080.
Rect Image::PlaceIn(const Image& other) const { return Moved(bounds_, -other.bounds_.left, -other.bounds_.top); }

}  // namespace kornavale::ofx
