/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Utf8ToUtf16 takes points off the
 * front of its view until that is empty; Utf16ToUtf8 joins surrogate pairs and appends each
 * point's bytes. The first malformed sequence ends either conversion with nullopt, and empty text
 * gives an empty string.
 */
#include "platform/unicode.h"

#include <bit>

namespace kornavale {
namespace {

constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t FIRST_PAIRED_POINT = 0x10000;
constexpr char32_t LAST_POINT = 0x10FFFF;

bool IsSurrogate(char32_t point) { return point >= FIRST_HIGH_SURROGATE && point <= LAST_SURROGATE; }

// For 0x20AC two comparisons hold, so it takes 3 bytes.
int Utf8Length(char32_t point) { return 1 + (point >= 0x80) + (point >= 0x800) + (point >= FIRST_PAIRED_POINT); }

// The text must not be empty. It is shortened only on success.
std::optional<char32_t> TakeUtf8Point(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const int length = leadingOnes == 0 ? 1 : leadingOnes;
    // A single leading one marks a continuation byte, which cannot start a point.
    if (leadingOnes == 1 || length > 4 || text.size() < static_cast<std::size_t>(length)) return std::nullopt;
    char32_t point = lead & (0x7F >> leadingOnes);
    for (const char continuation : text.substr(1, length - 1)) {
        if ((continuation & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (continuation & 0x3F);
    }
    // Comparing lengths refuses overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    if (Utf8Length(point) != length || IsSurrogate(point) || point > LAST_POINT) return std::nullopt;
    text.remove_prefix(length);
    return point;
}

void AppendUtf8(std::string& text, char32_t point) {
    constexpr char32_t LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = Utf8Length(point) - 1;
    // 0x20AC has two continuations: E0 | 2 gives E2, then the loop adds 82 and AC.
    text += static_cast<char>(LEAD_MARKS[continuations] | point >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const std::optional<char32_t> point = TakeUtf8Point(text);
        if (!point) return std::nullopt;
        if (*point < FIRST_PAIRED_POINT) {
            units += static_cast<char16_t>(*point);
        } else {
            // 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D; the low ten bits,
            // 0x200, give DE00.
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + ((*point - FIRST_PAIRED_POINT) >> 10));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (*point & 0x3FF));
        }
    }
    return units;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (IsSurrogate(point)) {
            // A high surrogate at the end of the text gets 0 as its partner, which the next check
            // refuses.
            const char32_t low = ++i < text.size() ? text[i] : 0;
            if (point >= FIRST_LOW_SURROGATE || low < FIRST_LOW_SURROGATE || low > LAST_SURROGATE) return std::nullopt;
            point = FIRST_PAIRED_POINT + ((point - FIRST_HIGH_SURROGATE) << 10) + (low - FIRST_LOW_SURROGATE);
        }
        AppendUtf8(bytes, point);
    }
    return bytes;
}

}  // namespace kornavale
