/*
 * Parses the words that describe a render into a Shot, from a single string or from a table with
 * one shot a line. ReadWord splits a word at its equals sign and either sets a field or looks the
 * key up in ParamTable. Numbers all pass through ReadInRange, which throws a message naming the
 * value, its range and the text found.
 */
#include "pictures/shot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "pictures/picture.h"

namespace kornavale {
namespace {

constexpr int LARGEST = std::numeric_limits<int>::max();
// A frame may be a long strip, so long as it holds no more pixels than the largest square one.
constexpr int LONGEST_SHOT_SIDE = 4 * LONGEST_PICTURE_SIDE;

template <class Number>
Number ReadInRange(std::string_view text, Number least, Number most, std::string_view what, const char* kind) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached, so '12px' is refused although 12 was read. Empty text and overflow
    // set the error, and a NaN fails the comparisons.
    if (error == std::errc() && end == text.data() + text.size() && number >= least && number <= most) return number;
    std::ostringstream complaint;
    complaint << what << " takes " << kind << " from " << least << " to " << most << ", not '" << text << "'";
    throw std::runtime_error(complaint.str());
}

// Without the separator the second part is empty, so 'size=1920' fails later at the height. Both
// parts are views into the text and must not outlive it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == text.npos ? "" : text.substr(place + 1)};
}

std::vector<double> ReadValue(const ParamRow& row, std::string_view text) {
    const std::string what = std::string(row.id) + " (" + row.label + ")";
    switch (row.kind) {
        // Multiplying by 1.0 gives the double that the braces require, as they refuse to narrow an
        // int. A choice is still counted from 1 in the result.
        case ParamKind::Choice: return {1.0 * ReadInteger(text, 1, ChoiceCount(row), what)};
        case ParamKind::Checkbox: return {1.0 * ReadInteger(text, 0, 1, what)};
        case ParamKind::Point: {
            const auto [x, y] = SplitAt(text, ',');
            return {ReadNumber(x, -LARGEST, LARGEST, what), ReadNumber(y, -LARGEST, LARGEST, what)};
        }
        default: return {ReadNumber(text, row.minimum, row.maximum, what)};
    }
}

const ParamRow& RowNamed(std::string_view id) {
    // Rows without a value are passed over, so naming one gives the same error as an unknown id.
    const auto row = std::ranges::find_if(ParamTable, [&](const ParamRow& r) { return r.HasValue() && r.id == id; });
    if (row == ParamTable.end()) throw std::runtime_error("there is no parameter '" + std::string(id) + "'");
    return *row;
}

// NTSC's rates are written rounded, 23.976 for 24000/1001, and hosts give them exactly.
double ExactFrameRate(double written) {
    constexpr double ROUNDING = 0.0005;  // to three decimals
    // 23.976 * 1.001 rounds to 24, and 24000 / 1001 is within 0.00003 of what was written, so it
    // is taken. For 23.98 the gap is about 0.004 and the rate stays as it is.
    const double exact = std::round(written * 1.001) * 1000 / 1001;
    return written != std::round(written) && std::abs(written - exact) < ROUNDING ? exact : written;
}

void ReadWord(std::string_view word, Shot& shot) {
    const auto [key, value] = SplitAt(word, '=');
    if (key == "size") {
        const auto [width, height] = SplitAt(value, 'x');
        shot.size = {ReadInteger(width, 1, LONGEST_SHOT_SIDE, "the width"),
                     ReadInteger(height, 1, LONGEST_SHOT_SIDE, "the height")};
        // Multiplied in 64 bits, as 65536 x 65536 overflows an int. 65536 x 4096 is just allowed.
        if (std::int64_t{shot.size.width} * shot.size.height >
            std::int64_t{LONGEST_PICTURE_SIDE} * LONGEST_PICTURE_SIDE)
            throw std::runtime_error("a frame holds at most " + std::to_string(LONGEST_PICTURE_SIDE) +
                                     " squared pixels");
    } else if (key == "frame") {
        shot.frame = ReadInteger(value, -LARGEST, LARGEST, key);
    } else if (key == "fps") {
        shot.frameRate = ExactFrameRate(ReadNumber(value, 0, 1000, key));
    } else if (key == "scale") {
        shot.renderScale = ReadNumber(value, 0.01, 1, key);
    } else {
        const ParamRow& row = RowNamed(key);
        // The pointer refers to the row in ParamTable itself. An id given twice is added twice, in
        // order, while a repeated size or frame replaces the earlier one.
        shot.values.push_back({&row, ReadValue(row, value)});
    }
}

}  // namespace

double ReadNumber(std::string_view text, double least, double most, std::string_view what) {
    return ReadInRange(text, least, most, what, "a number");
}

int ReadInteger(std::string_view text, int least, int most, std::string_view what) {
    return ReadInRange(text, least, most, what, "a whole number");
}

Shot& Shot::Read(std::string_view words) {
    std::istringstream stream{std::string(words)};
    // Words take effect one by one, so those before a faulty word have already changed the shot
    // when it throws.
    for (std::string word; stream >> word;) ReadWord(word, *this);
    return *this;
}

std::vector<Shot> ReadShotTable(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::vector<Shot> shots;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto [name, words] = SplitAt(line, ' ');
        // Each line starts from a fresh Shot with the defaults, so nothing carries over from the
        // line above.
        shots.push_back(Shot{.name = std::string(name)}.Read(words));
    }
    return shots;
}

}  // namespace kornavale
