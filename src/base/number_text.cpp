/*
 * Converts numbers with std::to_chars and std::from_chars, which ignore the locale. The writers
 * format through a stack buffer in ToText. The Take functions parse at the front of the caller's
 * view and cut off what they used; on failure they return nullopt and leave the view alone.
 */
#include "base/number_text.h"

#include <charconv>
#include <limits>

namespace kornavale {
namespace {

template <class... Arguments>
std::string ToText(Arguments... arguments) {
    // A sign, a point and 20 decimals bring that to 331.
    char text[336];  // the largest double has 309 digits
    return {text, std::to_chars(text, text + sizeof text, arguments...).ptr};
}

// from_chars knows no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus, so that from_chars rejects it instead of reading -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// The whole number that `number`, the rest of `text` after any sign it may skip, starts with; removed from `text`.
template <class Whole>
std::optional<Whole> TakeWhole(std::string_view number, std::string_view& text) {
    Whole value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{}) return std::nullopt;
    // Measured from `text`, not `number`, so that a skipped plus goes too: "+12px" leaves "px".
    text.remove_prefix(end - text.data());
    return value;
}

// from_chars reports too large and too small alike, so the spelling decides: "1e-999" gives 0 and
// "1e999" infinity. Without an exponent, a point ahead of the first nonzero digit means tiny.
double BeyondRange(std::string_view number) {
    const std::size_t exponent = number.find_first_of("eE");
    const bool tiny =
        exponent != number.npos ? number[exponent + 1] == '-' : number.find('.') < number.find_first_of("123456789");
    const double magnitude = tiny ? 0 : std::numeric_limits<double>::infinity();
    return number.starts_with('-') ? -magnitude : magnitude;
}

}  // namespace

std::string FixedText(double value, int decimals) { return ToText(value, std::chars_format::fixed, decimals); }

std::string SignificantText(double value, int digits) { return ToText(value, std::chars_format::general, digits); }

std::string PaddedText(std::uint64_t value, int digits, int base) {
    const std::string text = ToText(value, base);
    const int zeros = digits - static_cast<int>(text.size());
    return zeros > 0 ? std::string(zeros, '0') + text : text;
}

std::optional<int> TakeInteger(std::string_view& text) { return TakeWhole<int>(WithoutPlus(text), text); }

std::optional<std::uint32_t> TakeUnsigned(std::string_view& text) { return TakeWhole<std::uint32_t>(text, text); }

std::optional<double> TakeNumber(std::string_view& text) {
    const std::string_view number = WithoutPlus(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    // Even when out of range, `end` stands behind the whole number.
    if (error == std::errc::result_out_of_range) value = BeyondRange({number.data(), end});
    text.remove_prefix(end - text.data());
    return value;
}

}  // namespace kornavale
