/*
 * Turns the controls into one consistent ShowParams: which view or box has the frame, what the
 * status row says, and which banner is named. ResolveShow does this in steps that build on each
 * other, beginning with the diagnostic code. CheckHostColourKind comes afterwards, once the host's
 * colours are known, and can still take the box away. ResolveScopePosition is the shared test for
 * whether a box can be placed, and SelectDiagBanner settles which topic wins.
 */
#include "diagnostics/show.h"

#include "params/host_param_array.h"

namespace kornavale {
namespace {

// In the order of the "Show" control.
enum class ShowItem {
    Off,
    Exposure,
    ExposureCurve,
    Skin,
    RangeCheck,
    HalationSources,
    GlowSources,
    AdjacencyMap,
    DyeClouds,
    StockCurves,
    NoiseReading,
    TemporalStatus
};

// Ties an entry of the control to its view, its banner and the obstacle that can block it. The
// table is searched by item when resolving and by code when choosing a banner. A null obstacle
// means that nothing blocks the view here.
struct ModuleView {
    ShowItem item;
    DiagCode code;
    DiagBannerId banner;
    DiagReason ShowObstacles::*obstacle;
};

constexpr ModuleView SHOW_VIEW_MAP[] = {
    {ShowItem::HalationSources, DiagCode::HalationSources, DiagBannerId::Halation, &ShowObstacles::halation},
    {ShowItem::GlowSources, DiagCode::GlowSources, DiagBannerId::Glow, &ShowObstacles::glow},
    {ShowItem::AdjacencyMap, DiagCode::AdjacencyMap, DiagBannerId::Edges, &ShowObstacles::adjacency},
    {ShowItem::DyeClouds, DiagCode::DyeClouds, DiagBannerId::Cloud, &ShowObstacles::dyeClouds},
    {ShowItem::StockCurves, DiagCode::StockCurves, DiagBannerId::Stock, &ShowObstacles::stockCurves},
    {ShowItem::NoiseReading, DiagCode::NoiseReading, DiagBannerId::Noise, &ShowObstacles::noise},
    {ShowItem::TemporalStatus, DiagCode::TemporalStatus, DiagBannerId::Temporal, nullptr},
};

constexpr DiagStatus SCOPE_IS_BUSY = {DiagBannerId::Scope, DiagReason::Busy};

// A box that cannot be placed says so, unless the status row already names a fault that the user must mend first.
constexpr bool YieldsToBusyBox(DiagReason reason) {
    return reason == DiagReason::None || reason == DiagReason::SetVectorscope || reason == DiagReason::Busy;
}

// A module's view goes before a box, and a box before the news that the module is off.
void ResolveDiagCode(ShowParams& show, ShowItem item, const ShowObstacles& obstacles) {
    if (show.preFilmDiag || show.skinViewOn) return;
    // Set before the search, so that an unblocked module view overwrites it. A blocked one leaves
    // the box standing and, while a box is wanted, goes unreported.
    if (show.WantsBox()) show.diagCode = DiagCode::Box;
    for (const ModuleView& view : SHOW_VIEW_MAP) {
        if (view.item != item) continue;
        const DiagReason obstacle = view.obstacle ? obstacles.*view.obstacle : DiagReason::None;
        if (obstacle == DiagReason::None) {
            show.diagCode = view.code;
        } else if (!show.WantsBox()) {
            show.status = {view.banner, obstacle};
        }
    }
}

DiagStatus StatusOfRequests(const ShowParams& show, const ShowObstacles& obstacles) {
    // A scope chosen together with the Exposure view ends up here: the code is Box, but the box
    // has no position.
    if (show.WantsBox() && !ResolveScopePosition(show)) return SCOPE_IS_BUSY;
    if (show.clipCheckOn) {
        if (obstacles.logOutput) return {DiagBannerId::Range, DiagReason::LogOutput};
        // The topic is set even without a reason, so that SelectDiagBanner can still name the
        // range check.
        return {DiagBannerId::Range, obstacles.noDecode ? DiagReason::NoDecode : DiagReason::None};
    }
    if (show.useSkinPicker && !show.CoversPicture() && show.scope != ScopeMode::Vectorscope) {
        return {DiagBannerId::Picker, DiagReason::SetVectorscope};
    }
    return {};
}

WheelHint HintForWheel(const ShowParams& show, bool balanceOff) {
    if (!show.handleIsWheel) return WheelHint::None;
    // Tested first: while the balance is off, that is the hint to give whether or not the wheel
    // can be seen.
    if (balanceOff) return WheelHint::BalanceOff;
    return show.scope == ScopeMode::Vectorscope && ResolveScopePosition(show) ? WheelHint::None : WheelHint::NotShown;
}

void SelectWheelHintBanner(ShowParams& show) {
    // The wheel takes the banner only when nothing else claims it. Just the topic changes; a
    // reason would also bring up the status row.
    if (show.wheelHint != WheelHint::None && SelectDiagBanner(show) == DiagBannerId::None) {
        show.status.topic = DiagBannerId::Wheel;
    }
}

}  // namespace

ShowParams ResolveShow(const HostParamArray& params, const ShowObstacles& obstacles) {
    const auto item = params.Choice<ShowItem>(Param::Show);
    ShowParams show;
    show.exposureViewOn = item == ShowItem::Exposure;
    show.skinViewOn = item == ShowItem::Skin;
    show.preFilmDiag = item == ShowItem::ExposureCurve;
    show.skinHueWidth = params.Slider(Param::SkinHueWidth) / 1000;
    show.scope = params.Choice<ScopeMode>(Param::Scope);
    show.scopePositionChoice = params.Choice<BoxPosition>(Param::ScopePosition);
    show.showToneCurves = params.Checked(Param::ShowToneCurves);
    show.useSkinPicker = params.Checked(Param::UseSkinPicker);
    show.handleIsWheel = params.Choice<HandleRole>(Param::Handle) == HandleRole::BalanceWheel;

    // Must come first, since both the status and the wheel's hint ask ResolveScopePosition, which
    // depends on the code.
    ResolveDiagCode(show, item, obstacles);
    show.clipCheckOn = item == ShowItem::RangeCheck && !show.CoversPicture();
    show.cameraRangeCheckOn = show.clipCheckOn && !obstacles.noDecode;
    // A module's own obstacle, found above, is kept. The requests are looked at only when there is
    // none.
    if (show.status.reason == DiagReason::None) show.status = StatusOfRequests(show, obstacles);
    show.wheelHint = HintForWheel(show, obstacles.balanceOff);
    SelectWheelHintBanner(show);
    return show;
}

std::optional<BoxPosition> ResolveScopePosition(const ShowParams& show) {
    // Whether there is a position at all does not depend on the hint, so HintForWheel may ask
    // before the hint is set.
    if (show.diagCode != DiagCode::Box || show.exposureViewOn || show.mismatch.Count() > 0) return std::nullopt;
    const BoxPosition choice = show.scopePositionChoice;
    // The hint needs the top of the frame.
    if (show.wheelHint == WheelHint::None || !IsAtTop(choice)) return choice;
    // Moves the box straight down, so it keeps its side: TopLeft becomes BottomLeft.
    return choice == BoxPosition::TopRight ? BoxPosition::BottomRight : BoxPosition::BottomLeft;
}

// Call it after ResolveShow, whose code and status it reads. An undeclared host never mismatches.
// A display-referred host with log output does, as displayOutput is false where displayHost is
// true.
void CheckHostColourKind(ShowParams& show, HostColourKind host, bool displayInput, bool displayOutput) {
    const bool declared = host != HostColourKind::Unknown;
    const bool displayHost = host == HostColourKind::DisplayReferred;
    show.mismatch = {declared && displayInput != displayHost, declared && displayOutput != displayHost, host};
    // The mismatch just stored may have removed a box that ResolveShow could still place, so the
    // busy test is repeated. A reason such as LogOutput stays.
    if (show.diagCode == DiagCode::Box && !ResolveScopePosition(show) && YieldsToBusyBox(show.status.reason)) {
        show.status = SCOPE_IS_BUSY;
    }
}

// Earlier tests win: with the Exposure view on, the banner is Stops even if the code is Box. The
// status topic counts only when no view and no box has the frame.
DiagBannerId SelectDiagBanner(const ShowParams& show) {
    if (show.preFilmDiag) return DiagBannerId::Curve;
    if (show.skinViewOn) return DiagBannerId::Skin;
    if (show.exposureViewOn) return DiagBannerId::Stops;
    for (const ModuleView& view : SHOW_VIEW_MAP) {
        if (view.code == show.diagCode) return view.banner;
    }
    return show.diagCode == DiagCode::Box ? DiagBannerId::Scope : show.status.topic;
}

}  // namespace kornavale
