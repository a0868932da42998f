/*
 * Converts text between UTF-8 and UTF-16 at the edges of each encoded length, and checks that
 * malformed text gives no result at all.
 */
#include "platform/unicode.h"

#include <gtest/gtest.h>

namespace kornavale {
namespace {

TEST(Unicode, ConvertsEveryLengthBothWays) {
    // U+D7FF and U+E000 lie on either side of the surrogates.
    const std::string bytes = "a\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000🎞\U0010FFFF";
    const std::u16string units = u"a\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000🎞\U0010FFFF";
    EXPECT_TRUE(Utf8ToUtf16(bytes) == units);
    EXPECT_EQ(Utf16ToUtf8(units), bytes);
}

TEST(Unicode, RefusesMalformedText) {
    // Overlong forms, a surrogate, a value above U+10FFFF, stray or impossible bytes, and broken
    // sequences.
    for (const char* bytes : {"\xC0\x80", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                              "\x80", "\xF8\x88\x80\x80\x80", "\xFF", "\xE6\x98", "\xC3("}) {
        EXPECT_FALSE(Utf8ToUtf16(bytes).has_value()) << testing::PrintToString(bytes);
    }
    for (const char16_t* units : {u"\xD800", u"\xD800z", u"\xDC00\xDC00", u"\xD800\xD800", u"\xD800\xE000"}) {
        EXPECT_EQ(Utf16ToUtf8(units), std::nullopt);
    }
}

}  // namespace
}  // namespace kornavale
