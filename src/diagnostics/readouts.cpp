/*
 * Turns readings and the resolved show state into text panels at the right edge. A view's own
 * panel starts at row 0, the diagnostic status takes the first row below it, and the colour setup
 * warning fills the last rows. FirstFreeRow and FirstWarningRow keep these three apart, so they
 * have to agree with the number of lines that the Plan functions write. PlatesAtTop runs the same
 * planning again just to learn which areas a box must stay clear of.
 */
#include "diagnostics/readouts.h"

#include "diagnostics/banners.h"
#include "diagnostics/skin_view.h"
#include "diagnostics/stock_curves.h"

namespace kornavale {
namespace {

// In the order of DiagReason.
constexpr TextLine DIAG_REASON_TEXTS[] = {"",           "MODULE OFF", "DIAG BUSY",     "AMOUNT 0",   "SET VECTORSCOPE",
                                          "LOG OUTPUT", "NO DECODE",  "FILM LOOK OFF", "FILTER OFF", "SILVER STOCK"};

// Active has no text, as PlanTemporalStatus writes its figures instead.
TextLine TemporalStatusText(TemporalStatus status) {
    switch (status) {
        case TemporalStatus::Active: break;
        case TemporalStatus::DenoiseOff: return "MODULE OFF";
        case TemporalStatus::StrengthZero: return "TEMPORAL 0";
        case TemporalStatus::BelowFullResolution: return "BELOW FULL RES";
        case TemporalStatus::DraftRender: return "DRAFT RENDER";
        case TemporalStatus::Thumbnail: return "THUMBNAIL";
        case TemporalStatus::SoftwarePath: return "SOFTWARE PATH";
        case TemporalStatus::NoNeighbours: return "NO NEIGHBORS";
        case TemporalStatus::OutOfMemory: return "GPU MEMORY";
        case TemporalStatus::DuplicateFrames: return "DUPLICATE FRM";
    }
    return {};
}

TextLine TenthsText(float value) { return CountText(RoundedCount(value * 10, 999), 4, 1); }

// The first that the view's own panel leaves free.
int FirstFreeRow(const ShowParams& show, TemporalStatus temporal) {
    // These must equal the number of lines in PlanNoiseReading, PlanTemporalStatus and
    // PlanRangeLegend. A line added there but not here would put the status row on top of it.
    constexpr int NOISE_ROWS = 4, ACTIVE_TEMPORAL_ROWS = 3, RANGE_ROWS = 2;
    switch (show.diagCode) {
        case DiagCode::NoiseReading: return NOISE_ROWS;
        case DiagCode::StockCurves: return STOCK_PANEL_ROWS;
        case DiagCode::TemporalStatus: return temporal == TemporalStatus::Active ? ACTIVE_TEMPORAL_ROWS : 1;
        default: return show.skinViewOn ? SKIN_PANEL_ROWS : show.cameraRangeCheckOn ? RANGE_ROWS : 0;
    }
}

// The warning is a title and one line for each mismatch, and ends on the last readout row. With
// two mismatches it takes rows 8 to 10 of 0 to 10.
int FirstWarningRow(const ColourMismatch& mismatch) { return READOUT_ROWS - 1 - mismatch.Count(); }

}  // namespace

Panel PlanRangeLegend(RangeCounts counts, FrameSize frame, const WorkingSpacePlan& ws) {
    const int sampled = std::max(counts.sampled, 0);
    // Thousandths written with one decimal read as a percentage: 24 of 4800 pixels are 5
    // thousandths, or 0.5%.
    const int thousandths = PerMille(counts.over, sampled);
    return ReadoutOf({"OVER" + CountText(thousandths, 9, 1) + "%", "OF " + CountText(std::min(sampled, 999999), 6)},
                     frame, READOUT_CHARACTERS, 0, ws);
}

Panel PlanNoiseReading(const DenoiseParams& denoise, FrameSize frame, const WorkingSpacePlan& ws) {
    const int bias = RoundedCount(denoise.shadowBias * 1000, 1000);
    // A bias of 1 is the one value that needs a digit before the point; 0.25 becomes 250
    // thousandths and follows a bare point.
    return ReadoutOf({"NOISE LVL " + TenthsText(denoise.noiseLevel), "AT FULL RES",
                      "GAIN SHR  ." + DigitsText(RoundedCount(denoise.gainShare * 1000, 999), 3),
                      (bias == 1000 ? "BIAS     1." : "BIAS      .") + DigitsText(bias, 3)},
                     frame, READOUT_CHARACTERS, 0, ws);
}

Panel PlanTemporalStatus(const TemporalReport& report, int radius, FrameSize frame, const WorkingSpacePlan& ws) {
    if (report.status != TemporalStatus::Active) {
        return ReadoutOf({TemporalStatusText(report.status)}, frame, READOUT_CHARACTERS, 0, ws);
    }
    // The window counts the frame itself, the line below just its neighbours: a radius of 3 gives
    // a window of 7 and up to 6 used.
    return ReadoutOf({"R " + CountText(radius, 1) + "  WINDOW " + CountText(2 * radius + 1, 2),
                      "USED " + CountText(report.kept, 2) + " OF " + CountText(2 * radius, 2),
                      "AVG N EFF " + TenthsText(report.noiseMean)},
                     frame, READOUT_CHARACTERS, 0, ws);
}

Panel PlanDiagStatus(const ShowParams& show, TemporalStatus temporal, FrameSize frame, const WorkingSpacePlan& ws) {
    constexpr int LEAST_CHARACTERS = 10;
    const int row = FirstFreeRow(show, temporal);
    // The status gives way when the view's panel reaches down to the warning's rows. Without a
    // mismatch that limit is the last row, which stays unused as well.
    if (show.status.reason == DiagReason::None || row >= FirstWarningRow(show.mismatch)) return {};
    const TextLine& text = DIAG_REASON_TEXTS[static_cast<int>(show.status.reason)];
    return ReadoutOf({text}, frame, std::max<int>(text.length, LEAST_CHARACTERS), row, ws);
}

std::array<Rect, 3> PlatesAtTop(const ShowParams& show, FrameSize frame) {
    // Where a panel lies does not depend on the colours it is given, nor on what it reads.
    const WorkingSpacePlan& ws = PlanWorkingSpace(WorkingSpace::DaVinciWideGamut);
    const Rect legend = show.cameraRangeCheckOn ? PlanRangeLegend({}, frame, ws).area : Rect{};
    // The default temporal status does no harm to a box's layout: FirstFreeRow looks at it for the
    // temporal view alone, and a box is placed only under DiagCode::Box.
    const Rect status = PlanDiagStatus(show, {}, frame, ws).area;
    // Planned last, because the hint is given the other two areas.
    return {PlanHintBanner(show.wheelHint, frame, std::array{legend, status}).area, legend, status};
}

Panel PlanColorSetupWarning(const ShowParams& show, FrameSize frame, const WorkingSpacePlan& ws) {
    // The length of the longest line, "HOST SCENE  OUT DISPLAY".
    constexpr int CHARACTERS = 23;
    constexpr Rgb<float> AMBER = {0.8324f, 0.45f, 0.0008f};
    const ColourMismatch& mismatch = show.mismatch;
    if (!show.HasView() || mismatch.Count() == 0) return {};

    const bool displayHost = mismatch.host == HostColourKind::DisplayReferred;
    Panel panel = ReadoutPanel(frame, CHARACTERS, FirstWarningRow(mismatch), 1 + mismatch.Count(), ws);
    panel.borderColour = OverlayCode(AMBER, ws);
    panel.Add({"COLOR SETUP MISMATCH", CHARACTERS});
    // The host's kind settles both halves of the text, since a mismatch means that the setting is
    // the opposite kind.
    if (mismatch.output) panel.Add({displayHost ? "HOST DISPLAY  OUT LOG" : "HOST SCENE  OUT DISPLAY", CHARACTERS});
    if (mismatch.input) panel.Add({displayHost ? "HOST DISPLAY  IN LOG" : "HOST SCENE  IN DISPLAY", CHARACTERS});
    return panel;
}

}  // namespace kornavale
