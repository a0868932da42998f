/*
 * Parses a cube LUT in two passes over the same text. The first reads the keywords and settles the
 * size and domain; the second needs that size to reserve the table and count the nodes. The first
 * error ends the work and is returned with an empty LUT. Limits on size, exponents and keyword
 * lines bound what a file can ask for.
 */
#include "files/cube_parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <optional>

#include "base/number_text.h"
#include "base/text.h"

namespace kornavale {
namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr int SMALLEST_SIZE = 2;
// Bounds the table at 129 * 129 * 129 * 3, or 6,440,067 floats.
constexpr int LARGEST_SIZE = 129;
constexpr int MOST_KEYWORD_LINES = 32;
constexpr int LARGEST_EXPONENT = 60;
// Just under the largest float, so that the narrowing in ParseCubeFloat stays finite.
constexpr double VALUE_LIMIT = 3e38;

using Triple = std::array<float, 3>;

// A size of 0 means that none was stated. The domain defaults to 0..1 if the file gives none.
struct CubeKeywords {
    int size = 0;
    Triple minimum = {0, 0, 0};
    Triple maximum = {1, 1, 1};
};

bool IsBlankOrComment(std::string_view line) {
    line = WithoutLeadingBlanks(line);
    return line.empty() || line.starts_with('#');
}

// Removes the keyword if the line starts with it as a whole word, in any case.
bool MatchCubeKeyword(std::string_view& line, std::string_view keyword) {
    // A line shorter than the keyword fails here by its length, which makes the next substr valid.
    // On failure the line is left untouched for the next keyword to be tried.
    if (!std::ranges::equal(line.substr(0, keyword.size()), keyword, {}, AsciiUpperCase)) return false;
    const std::string_view rest = line.substr(keyword.size());
    if (!rest.empty() && !IsBlank(rest.front()) && rest.front() != '"') return false;
    line = rest;
    return true;
}

// Catches what the value limit lets through, such as 1e-70. A number without an exponent passes.
bool HasUsableExponent(std::string_view number) {
    const auto mark = std::ranges::find(number, 'E', AsciiUpperCase);
    if (mark == number.end()) return true;
    std::string_view digits(mark + 1, number.end());
    const std::optional<int> exponent = TakeInteger(digits);
    return exponent && *exponent >= -LARGEST_EXPONENT && *exponent <= LARGEST_EXPONENT;
}

// Removes one finite number, and the blanks before it, from the line.
std::optional<float> ParseCubeFloat(std::string_view& line) {
    const std::string_view start = WithoutLeadingBlanks(line);
    line = start;
    const std::optional<double> value = TakeNumber(line);
    // Written as a negated comparison so that NaN is refused too.
    if (!value || !(std::abs(*value) < VALUE_LIMIT)) return std::nullopt;
    // What TakeNumber removed is the start of the line less what remains; that piece is checked
    // for its exponent.
    if (!HasUsableExponent(start.substr(0, start.size() - line.size()))) return std::nullopt;
    return static_cast<float>(*value);
}

// May leave the triple partly filled on failure, so callers must drop it then.
bool ParseTriple(std::string_view& line, Triple& triple) {
    for (float& channel : triple) {
        const std::optional<float> value = ParseCubeFloat(line);
        if (!value) return false;
        channel = *value;
    }
    return true;
}

// Lines that match no keyword, nodes and titles among them, pass without an error. A repeated
// keyword overrides the earlier one.
LutError ReadKeywordLine(std::string_view line, CubeKeywords& keywords) {
    if (MatchCubeKeyword(line, "LUT_1D_SIZE")) return LutError::OneDimensional;
    if (MatchCubeKeyword(line, "LUT_3D_SIZE")) {
        // A missing or unreadable number becomes 0 and so ends as BadSize. Reading a float lets
        // "33.0" pass, while 33.5 is refused.
        const float size = ParseCubeFloat(line).value_or(0);
        if (size < SMALLEST_SIZE || size > LARGEST_SIZE || size != std::floor(size)) return LutError::BadSize;
        keywords.size = static_cast<int>(size);
    } else if (MatchCubeKeyword(line, "DOMAIN_MIN")) {
        if (!ParseTriple(line, keywords.minimum)) return LutError::BadDomain;
    } else if (MatchCubeKeyword(line, "DOMAIN_MAX")) {
        if (!ParseTriple(line, keywords.maximum)) return LutError::BadDomain;
    } else if (MatchCubeKeyword(line, "LUT_3D_INPUT_RANGE")) {
        // The older way to state the domain: one range for all three channels.
        const std::optional<float> lowest = ParseCubeFloat(line);
        const std::optional<float> highest = ParseCubeFloat(line);
        if (!lowest || !highest) return LutError::BadDomain;
        keywords.minimum.fill(*lowest);
        keywords.maximum.fill(*highest);
    }
    return LutError::None;
}

// A pass of its own, because keywords may follow the nodes.
LutError ReadHeader(std::string_view text, CubeLut& header) {
    CubeKeywords keywords;
    bool hasContent = false;
    while (!text.empty()) {
        const std::string_view line = WithoutLeadingBlanks(TakeLine(text));
        if (IsBlankOrComment(line)) continue;
        hasContent = true;
        if (const LutError error = ReadKeywordLine(line, keywords); error != LutError::None) return error;
    }
    if (!hasContent) return LutError::Empty;
    if (keywords.size == 0) return LutError::NoSize;

    header.size = keywords.size;
    for (int channel = 0; channel < 3; ++channel) {
        const float extent = keywords.maximum[channel] - keywords.minimum[channel];
        if (extent <= 0) return LutError::BadDomain;
        header.domainMinimum[channel] = keywords.minimum[channel];
        // Grid steps per unit of input: 33 nodes over 0..2 give 32 / 2 = 16.
        header.scale[channel] = static_cast<float>(keywords.size - 1) / extent;
    }
    return LutError::None;
}

LutError ReadNodes(std::string_view text, std::size_t size, std::vector<float>& table) {
    const std::size_t floats = size * size * size * 3;
    try {
        // Reserving the exact count up front means that the inserts below never reallocate, so
        // this is where a lack of memory shows.
        table.reserve(floats);
    } catch (const std::bad_alloc&) {
        return LutError::OutOfMemory;
    }
    int keywordLines = 0;
    while (!text.empty()) {
        std::string_view line = WithoutLeadingBlanks(TakeLine(text));
        if (IsBlankOrComment(line)) continue;
        // Keywords were dealt with by ReadHeader. A line that starts with a letter is skipped
        // here, but past MOST_KEYWORD_LINES the text is refused.
        if (IsAsciiLetter(line.front()) || line.front() == '_') {
            if (++keywordLines > MOST_KEYWORD_LINES) return LutError::MalformedLine;
            continue;
        }
        // Checked before parsing, so the table never grows beyond its reserve.
        if (table.size() == floats) return LutError::WrongNodeCount;
        Triple node;
        // After the three numbers a comment may follow, but a fourth number is an error.
        if (!ParseTriple(line, node) || !IsBlankOrComment(line)) return LutError::MalformedLine;
        table.insert(table.end(), node.begin(), node.end());
    }
    return table.size() == floats ? LutError::None : LutError::WrongNodeCount;
}

}  // namespace

ParsedCube ParseCubeLut(std::string_view text) {
    // Text ends at the first null character, if there is one.
    text = text.substr(0, text.find('\0'));
    // Left in place, the mark would keep a keyword on the first line from matching.
    TakePrefix(text, BYTE_ORDER_MARK);
    LoadedLut lut;
    LutError error = ReadHeader(text, lut.header);
    if (error == LutError::None) error = ReadNodes(text, lut.header.size, lut.table);
    // A table that was partly filled is dropped here.
    if (error != LutError::None) return {error};
    return {error, std::move(lut)};
}

}  // namespace kornavale
