/*
 * Checks number formatting against printf's results, and parsers that take a number off the front
 * of a string_view and leave the rest.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kornavale {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

TEST(NumberText, WritesAsPrintfDoes) {
    EXPECT_EQ(FixedText(-1234.5678916, 6), "-1234.567892");
    // A sign, 309 digits, the point and 20 decimals make 331.
    EXPECT_EQ(FixedText(-std::numeric_limits<double>::max(), 20).size(), 331u);
    EXPECT_EQ(SignificantText(16777215, 9), "16777215");
    EXPECT_EQ(SignificantText(0.1f, 9), "0.100000001");
    EXPECT_EQ(SignificantText(0.00001, 9), "1e-05");
    EXPECT_EQ(PaddedText(0xAB, 4, 16), "00ab");
    EXPECT_EQ(PaddedText(12345, 2), "12345");
}

TEST(NumberText, TakesTheLeadingNumberAndLeavesTheRest) {
    // On failure the value is empty and the text stays as it was. An e without digits is no
    // exponent, so "3.e" leaves "e".
    const struct {
        std::string_view text;
        std::optional<double> value;
        std::string_view rest;
    } cases[] = {
        {"+1.5e2x", 150, "x"}, {"-.25,5", -0.25, ",5"},
        {"3.e", 3, "e"},       {"-1e999 ", -INFINITE, " "},
        {"1e-999", 0, ""},     {"inf", INFINITE, ""},
        {" 1", {}, " 1"},      {"+-1", {}, "+-1"},
        {".", {}, "."},        {"", {}, ""},
    };
    for (const auto& row : cases) {
        std::string_view text = row.text;
        EXPECT_EQ(TakeNumber(text), row.value) << row.text;
        EXPECT_EQ(text, row.rest);
    }
    // The first call takes +12; what remains is too large for an int and is refused.
    std::string_view text = "+12-99999999999";
    EXPECT_EQ(TakeInteger(text), 12);
    EXPECT_EQ(TakeInteger(text), std::nullopt);
    for (std::string_view withSign : {"+7", "-7"}) EXPECT_EQ(TakeUnsigned(withSign), std::nullopt);
    std::string_view digits = "4294967295-4294967296";
    EXPECT_EQ(TakeUnsigned(digits), 4294967295u);
    EXPECT_EQ(digits, "-4294967296");
}

}  // namespace
}  // namespace kornavale
