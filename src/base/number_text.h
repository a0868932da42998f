// Numbers to and from text, the same under any locale: hosts often run with a decimal comma.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kornavale {

// As printf's "%.*f", for up to 20 decimals.
std::string FixedText(double value, int decimals);

// As printf's "%.*g", for up to 20 digits.
std::string SignificantText(double value, int digits);

// With leading zeros up to `digits`; hexadecimal is in lower case.
std::string PaddedText(std::uint64_t value, int digits, int base = 10);

// These read an optionally signed number at the very start of `text` and remove it from there.
std::optional<int> TakeInteger(std::string_view& text);
// Digits alone, without a sign: a number as we write it into a name.
std::optional<std::uint32_t> TakeUnsigned(std::string_view& text);
// "inf" and "nan" are numbers too. What a double cannot hold becomes infinity or 0.
std::optional<double> TakeNumber(std::string_view& text);

}  // namespace kornavale
