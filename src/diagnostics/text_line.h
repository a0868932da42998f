// Overlay text as plain data, and the texts that several overlays share. Nothing here allocates.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "diagnostics/readings.h"

namespace kornavale {

// What does not fit is cut off.
struct TextLine {
    std::array<char, 25> characters = {};
    std::uint8_t length = 0;

    constexpr TextLine() = default;
    constexpr TextLine(const char* text) { Append(text); }

    constexpr void Append(std::string_view text) {
        for (const char character : text.substr(0, characters.size() - length)) characters[length++] = character;
    }
    constexpr std::string_view View() const { return {characters.data(), length}; }

    friend constexpr TextLine operator+(TextLine line, const TextLine& more) {
        line.Append(more.View());
        return line;
    }
};

// To the nearest whole number in 0..most; 0 for NaN.
int RoundedCount(float value, int most);

// To the nearest thousandth in 0..1000; 0 of no total.
int PerMille(std::int64_t count, std::int64_t total);

// The last `cells` digits, with leading zeros.
TextLine DigitsText(int count, int cells);
// A count of units, tenths, hundredths or thousandths, right-aligned in at least `cells` cells.
TextLine CountText(int count, int cells, int decimals = 0);
// "-" or "+".
TextLine SignText(float value);

// Always 13 characters, such as "R+ 1.3 B- 0.8".
TextLine PrinterLightsText(const PrinterLightsProposal& lights);
// Always 11 characters, such as "T+ 12 M-  3".
TextLine BalanceCorrectionText(const WhiteBalanceReading& reading);

}  // namespace kornavale
