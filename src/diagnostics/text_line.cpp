/*
 * Turns readings into fixed-width overlay text. Values are first rounded to whole counts, and the
 * text is then built from digits with integer arithmetic. The public texts pad their messages with
 * blanks to the width of their figures, so a readout does not change size when its state changes.
 */
#include "diagnostics/text_line.h"

namespace kornavale {
namespace {

// The sign stands before the padding: -0.83 with four cells and one decimal gives "- 0.8".
TextLine SignedText(float value, int mostCount, int cells, int decimals) {
    const float count = std::abs(value) * (decimals == 1 ? 10.0f : 1.0f);
    return SignText(value) + CountText(RoundedCount(count, mostCount), cells, decimals);
}

}  // namespace

// The clamp comes before the conversion, so a huge value cannot overflow the integer.
int RoundedCount(float value, int most) { return Truncate(Clamp(value + 0.5f, 0.0f, ToFloat(most))); }

int PerMille(std::int64_t count, std::int64_t total) {
    // Also keeps the clamp below from getting an upper bound under its lower one.
    if (total <= 0) return 0;
    return static_cast<int>((std::clamp<std::int64_t>(count, 0, total) * 1000 + total / 2) / total);
}

// Works from the last digit forwards, so 1234 in three cells gives "234". The count must not be
// negative.
TextLine DigitsText(int count, int cells) {
    TextLine text;
    for (int cell = 0; cell < cells; ++cell, count /= 10) {
        const char digit[] = {static_cast<char>('0' + count % 10), '\0'};
        text = digit + text;
    }
    return text;
}

TextLine CountText(int count, int cells, int decimals) {
    TextLine text = decimals > 0 ? "." + DigitsText(count, decimals) : TextLine();
    for (int i = 0; i < decimals; ++i) count /= 10;
    // Runs at least once, so 25 with two decimals reads "0.25" and not ".25".
    do {
        text = DigitsText(count, 1) + text;
        count /= 10;
    } while (count > 0);
    for (int cell = text.length; cell < cells; ++cell) text = " " + text;
    return text;
}

TextLine SignText(float value) { return value < 0 ? "-" : "+"; }

TextLine PrinterLightsText(const PrinterLightsProposal& lights) {
    constexpr int MOST_TENTHS = 120;
    switch (lights.kind) {
        case CorrectionKind::NoSkin: break;
        case CorrectionKind::Solved:
            return "R" + SignedText(lights.red, MOST_TENTHS, 4, 1) + " B" + SignedText(lights.blue, MOST_TENTHS, 4, 1);
        case CorrectionKind::PrintOff: return "PRINT OFF    ";
        case CorrectionKind::NoFit: return "NO FIT       ";
        case CorrectionKind::NotUniform: return "NOT UNIFORM  ";
        case CorrectionKind::OutOfRange: return "OUT OF RANGE ";
    }
    // Also reached from NoSkin, which leaves the switch by its break.
    return "NO SKIN      ";
}

TextLine BalanceCorrectionText(const WhiteBalanceReading& reading) {
    if (!reading.valid) return "NO READING ";
    const WhiteBalance& correction = reading.correction;
    return "T" + SignedText(correction.temperature, 999, 3, 0) + " M" + SignedText(correction.tint, 999, 3, 0);
}

}  // namespace kornavale
