/*
 * Converts between points on a vectorscope disc and white balances. Two discs are in use: a
 * reference disc scaled from one fixed frame size, for the stored handle, and the disc of the
 * scope as laid out in the frame, for dragging. ResolveWheel settles which balance the settings
 * carry, and WheelHandlePixel and WheelDragToBalance read that balance, so it has to run before
 * them.
 */
#include "analysis/balance_wheel.h"

#include "analysis/balance_solvers.h"
#include "analysis/scope_layout.h"

namespace kornavale {
namespace {

constexpr FrameSize REFERENCE_FRAME = {3840, 2160};

// The vectorscope's disc, in pixels of some frame.
struct Disc {
    PixelPoint centre;
    double diameter;

    // A chroma of 0.5 lies on the rim, and Cr points up while pixel rows count down. With centre
    // (500, 300) and diameter 400, chroma (0.25, 0.5) lands on (600, 100).
    PixelPoint PointOf(Chroma<float> chroma) const {
        return {centre.x + diameter * chroma.cb, centre.y - diameter * chroma.cr};
    }
    Chroma<float> ChromaAt(PixelPoint point) const {
        return {static_cast<float>((point.x - centre.x) / diameter),
                static_cast<float>((centre.y - point.y) / diameter)};
    }
};

Disc VectorscopeGeometry(const ScopeLayout& layout) {
    return {
        {static_cast<double>(layout.box.left + layout.centreX), static_cast<double>(layout.box.top + layout.centreY)},
        2.0 * layout.radius};
}

// The reference frame is scaled to the frame's width, and lies against the edge that the box is at.
Disc ReferenceDisc(const PixelSettings& settings, FrameSize frame) {
    // With no scope position to go by, the handle still needs a disc, so the bottom right is
    // assumed.
    const BoxPosition position = ResolveScopePosition(settings.show).value_or(BoxPosition::BottomRight);
    const Disc disc =
        VectorscopeGeometry(*LayOutScopeBeside(BoxKind::Vectorscope, settings.show, REFERENCE_FRAME, position));
    const double scale = static_cast<double>(frame.width) / REFERENCE_FRAME.width;
    // For a 1920 x 800 frame the scale is 0.5 and the scaled reference is 1080 high, so at the
    // bottom edge its top lies at -280.
    const double top = IsAtTop(position) ? 0 : frame.height - REFERENCE_FRAME.height * scale;
    return {{disc.centre.x * scale, top + disc.centre.y * scale}, disc.diameter * scale};
}

std::optional<ScopeLayout> ShownWheel(const PixelSettings& settings) {
    if (settings.show.scope != ScopeMode::Vectorscope) return std::nullopt;
    return LayOutShownScope(settings.show, settings.frame);
}

// The adapters leave the point on the skin position once they have written the balance into the sliders.
bool HasMoved(const HandleState& handle, FrameSize frame) {
    // A fraction of the frame, about 0.4 pixels across 3840. The frame must not be empty, since
    // the point is divided by its size.
    constexpr double SAME_PLACE = 0.0001;
    return std::abs(handle.samplePoint.x / frame.width - handle.skinAcross) > SAME_PLACE ||
           std::abs(handle.samplePoint.y / frame.height - handle.skinDown) > SAME_PLACE;
}

}  // namespace

HandleState ReadHandle(const HostParamArray& params, WhiteBalance sliders) {
    return {params.samplePoint, params.Percent(Param::SkinXPercent), params.Percent(Param::SkinYPercent), sliders};
}

void ResolveWheel(RenderSettings& settings) {
    HandleState& handle = settings.handle;
    // The sliders' balance stands, as not exact, unless a moved handle replaces it below.
    BalanceSolution solution = {handle.sliders};
    handle.wheelMoved = false;
    if (settings.show.handleIsWheel && !settings.frame.IsEmpty() && HasMoved(handle, settings.frame)) {
        const Chroma<float> target = ReferenceDisc(settings, settings.frame).ChromaAt(handle.samplePoint);
        // Beyond the rim the point is no choice of colour, and the sliders keep their say.
        handle.wheelMoved = std::hypot(target.cb, target.cr) <= 0.5f;
        if (handle.wheelMoved) solution = BalanceSolver(target, handle.sliders, settings);
    }
    handle.exact = solution.exact;
    SetWhiteBalance(settings.balance, solution.balance, settings.ws.id);
}

std::optional<PixelPoint> BalanceToWheelPosition(const PixelSettings& settings, WhiteBalance balance, FrameSize frame) {
    if (frame.IsEmpty()) return std::nullopt;
    return ReferenceDisc(settings, frame).PointOf(WheelMarkerOffset(balance, settings));
}

std::optional<Rect> WheelBox(const PixelSettings& settings) {
    const std::optional<ScopeLayout> wheel = ShownWheel(settings);
    return wheel ? std::optional(wheel->box) : std::nullopt;
}

std::optional<PixelPoint> WheelHandlePixel(const PixelSettings& settings) {
    const std::optional<ScopeLayout> wheel = ShownWheel(settings);
    if (!wheel) return std::nullopt;
    return VectorscopeGeometry(*wheel).PointOf(WheelMarkerOffset(settings.balance.whiteBalance, settings));
}

std::optional<WhiteBalance> WheelDragToBalance(const PixelSettings& settings, PixelPoint pointer) {
    const std::optional<ScopeLayout> wheel = ShownWheel(settings);
    if (!wheel) return std::nullopt;
    // A pointer outside the disc is not refused here: the search gives the nearest it finds within
    // the sliders' ranges.
    return BalanceSolver(VectorscopeGeometry(*wheel).ChromaAt(pointer), settings.balance.whiteBalance, settings)
        .balance;
}

}  // namespace kornavale
