/*
 * Converts between the viewer's canonical coordinates, where y grows upwards, the pixels of a
 * rendered frame, where y grows downwards, and the point values that the host stores, so that the
 * two on-image controls can be shown and dragged. The sample point passes through the rectangle of
 * UnitOfPoints both when it is read and when it is written, which keeps the two inverse. The wheel
 * keeps the settings and the pixel mapping it was made with, and its handle, box test and drag all
 * use that one pair.
 */
#include "hosts/ofx/overlay_controls.h"

#include <cmath>

#include "analysis/balance_wheel.h"
#include "hosts/common/host_numbers.h"
#include "hosts/ofx/host.h"
#include "hosts/ofx/read_params.h"

namespace kornavale::ofx {
namespace {

// Larger than any real frame, and small enough for a box layout's whole-number sums.
constexpr double LONGEST_SIDE = 65536;

// An empty or inverted region counts as none, so callers may divide by its width and height.
std::optional<CanonicalRect> SourceRegion(Effect instance, double time) {
    const std::optional<CanonicalRect> region = instance.FindClip(SOURCE_CLIP).RegionOfDefinition(time);
    return region && region->x2 > region->x1 && region->y2 > region->y1 ? region : std::nullopt;
}

// The rectangle that the host's point values from 0 to 1 span.
std::optional<CanonicalRect> UnitOfPoints(Effect instance, double time) {
    // Under the Fraction contract the Source clip is not asked, so the point can be placed without
    // a Source region.
    return HostPointContract() == PointContract::Fraction ? SourceRegion(instance, time) : CanonicalRect{0, 0, 1, 1};
}

// InViewer divides by these factors, so a zero, negative, infinite or NaN factor must become 1.
double OrOne(std::optional<double> factor) { return factor && *factor > 0 && std::isfinite(*factor) ? *factor : 1; }

}  // namespace

std::optional<FramePixels> FramePixels::Of(Effect instance, double time, std::array<double, 2> renderScale) {
    const Clip source = instance.FindClip(SOURCE_CLIP);
    const std::optional<CanonicalRect> region = SourceRegion(instance, time);
    if (!region) return std::nullopt;
    FramePixels pixels;
    pixels.region_ = *region;
    // The aspect ratio narrows only the horizontal count. At scale 1, an aspect of 2 gives 0.5
    // pixels per unit, so a region 1920 wide is 960 pixels across.
    pixels.acrossPerUnit_ = OrOne(renderScale[0]) / OrOne(source.properties.Get(property::PIXEL_ASPECT));
    pixels.downPerUnit_ = OrOne(renderScale[1]);
    return pixels;
}

FrameSize FramePixels::Size() const {
    // The bottom right corner is at y1, since y2 is the top. A region of 1920 by 1080 at half
    // scale gives 960 by 540.
    const PixelPoint corner = InFrame({region_.x2, region_.y1});
    return {NearestInteger(corner.x), NearestInteger(corner.y)};
}

PixelPoint FramePixels::InFrame(CanonicalPoint point) const {
    return {(point.x - region_.x1) * acrossPerUnit_, (region_.y2 - point.y) * downPerUnit_};
}

CanonicalPoint FramePixels::InViewer(PixelPoint pixel) const {
    return {region_.x1 + pixel.x / acrossPerUnit_, region_.y2 - pixel.y / downPerUnit_};
}

std::optional<CanonicalPoint> ShownSamplePoint(Effect instance, double time) {
    if (instance.Params().Get(Param::UseSkinPicker, time) == 0) return std::nullopt;
    const std::optional<CanonicalPoint> point = instance.Params().GetPoint(Param::SamplePoint, time);
    const std::optional<CanonicalRect> unit = UnitOfPoints(instance, time);
    if (!point || !unit) return std::nullopt;
    // With a region from x 100 to 500, a stored 0.25 lands at 200. Under the Fraction contract the
    // value passes through unchanged.
    return CanonicalPoint{unit->x1 + point->x * (unit->x2 - unit->x1), unit->y1 + point->y * (unit->y2 - unit->y1)};
}

void SetSamplePointFromPen(Effect instance, double time, CanonicalPoint pen) {
    if (const std::optional<CanonicalRect> unit = UnitOfPoints(instance, time)) {
        // The inverse of ShownSamplePoint. A pen outside the rectangle gives values below 0 or
        // above 1, which are passed on unclamped.
        instance.Params().SetPoint(Param::SamplePoint, {(pen.x - unit->x1) / (unit->x2 - unit->x1),
                                                        (pen.y - unit->y1) / (unit->y2 - unit->y1)});
    }
}

std::unique_ptr<BalanceWheel> BalanceWheel::Shown(Effect instance, double time, std::array<double, 2> renderScale) {
    const std::optional<FramePixels> pixels = FramePixels::Of(instance, time, renderScale);
    if (!pixels) return nullptr;
    const FrameSize size = pixels->Size();
    if (size.width > LONGEST_SIDE || size.height > LONGEST_SIDE) return nullptr;

    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<BalanceWheel> wheel(new BalanceWheel(*pixels));
    // Not finalised: the handle shows the sliders' balance, which is what a drag writes.
    BuildSettingsFromHostParams(instance, time, false, size, wheel->settings_);
    // The build uses the size only to place the sample point, so the frame is set here, before
    // WheelBox takes the settings.
    wheel->settings_.frame = size;
    const std::optional<Rect> box = WheelBox(wheel->settings_);
    if (!box) return nullptr;
    wheel->box_ = *box;
    return wheel;
}

std::optional<CanonicalPoint> BalanceWheel::HandleCentre() const {
    const std::optional<PixelPoint> handle = WheelHandlePixel(settings_);
    if (!handle) return std::nullopt;
    return pixels_.InViewer(*handle);
}

bool BalanceWheel::BoxContains(CanonicalPoint pen) const {
    const auto [x, y] = pixels_.InFrame(pen);
    // The box is in frame pixels, so the pen is converted first. Left and top edges are inside,
    // right and bottom edges outside.
    return x >= box_.left && x < box_.right && y >= box_.top && y < box_.bottom;
}

void BalanceWheel::DragTo(CanonicalPoint pen, ParamSet params) const {
    // When the solve finds no balance, both sliders keep their values.
    if (const std::optional<WhiteBalance> balance = WheelDragToBalance(settings_, pixels_.InFrame(pen))) {
        params.Set(RowOf(Param::Temperature), balance->temperature);
        params.Set(RowOf(Param::Tint), balance->tint);
    }
}

}  // namespace kornavale::ofx
