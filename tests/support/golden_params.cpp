/*
 * Reads a tab-separated list into rows and answers questions about them. The first call of
 * GoldenParams reads and parses the whole file; later calls share that vector, so the references
 * handed out last as long as the program. Lookups and counts go through it too. A missing file, a
 * wrong number of columns or a malformed number throws, so a bad list yields no rows.
 */
#include "support/golden_params.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kornavale {
namespace {

constexpr char FILE_NAME[] = KORNAVALE_TEST_DATA "/params.tsv";
constexpr char NOTHING[] = "-";

// A separator at the very end adds no empty field: "a,b," gives two. A row whose last column is
// empty thus needs its "-" to reach the full count.
std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

// Under any locale, since some tests read the list under a decimal comma.
double Number(const std::string& text) {
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing must end at the text's end: "1,5" stops at the comma and throws instead of passing
    // as 1.
    if (error != std::errc{} || stop != end) {
        throw std::runtime_error("not a number in " + std::string(FILE_NAME) + ": " + text);
    }
    return number;
}

std::optional<double> MaybeNumber(const std::string& text) {
    return text == NOTHING ? std::nullopt : std::optional(Number(text));
}

std::string MaybeText(const std::string& text) { return text == NOTHING ? "" : text; }

GoldenParam Parsed(const std::string& line) {
    const std::vector<std::string> f = Fields(line, '\t');
    if (f.size() != 11) throw std::runtime_error("a line of " + std::string(FILE_NAME) + " lacks columns: " + line);
    // Base 0 lets the flags be written in hexadecimal or decimal: "0x10" is 16, but a leading zero
    // means octal, so "010" is 8.
    GoldenParam row = {.kind = f[0],
                       .position = static_cast<int>(Number(f[1])),
                       .id = MaybeText(f[2]),
                       .label = MaybeText(f[3]),
                       .minimum = MaybeNumber(f[4]),
                       .maximum = MaybeNumber(f[5]),
                       .choices = MaybeText(f[7]),
                       .flags = static_cast<std::uint32_t>(std::stoul(f[8], nullptr, 0)),
                       .group = MaybeText(f[10])};
    if (f[6] != NOTHING) {
        for (const std::string& number : Fields(f[6], ',')) row.defaults.push_back(Number(number));
    }
    if (f[9] != NOTHING) row.decimals = static_cast<int>(Number(f[9]));
    return row;
}

std::vector<GoldenParam> Read() {
    std::ifstream file(FILE_NAME);
    if (!file) throw std::runtime_error(std::string("cannot read ") + FILE_NAME);
    std::vector<GoldenParam> rows;
    // The first line that is no "#" comment holds the column titles and is dropped. A blank line
    // after it counts as a row and throws.
    bool pastHeading = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("#")) continue;
        if (pastHeading) rows.push_back(Parsed(line));
        pastHeading = true;
    }
    return rows;
}

}  // namespace

bool GoldenParam::LabelFits(std::string_view shown) const {
    if (!label.ends_with('*')) return shown == label;
    return shown.starts_with(std::string_view(label).substr(0, label.size() - 1));
}

// Bars plus one: "a|b|c" gives 3. Empty choices give 1, so the answer means something only for a
// choice.
int GoldenParam::ItemCount() const { return static_cast<int>(std::ranges::count(choices, '|')) + 1; }

const std::vector<GoldenParam>& GoldenParams() {
    static const std::vector<GoldenParam> rows = Read();
    return rows;
}

const GoldenParam& GoldenParamLabelled(std::string_view label) {
    const std::vector<GoldenParam>& rows = GoldenParams();
    // Compares with the label as written, a closing "*" included; of equal labels the first row
    // wins.
    const auto row = std::ranges::find(rows, label, &GoldenParam::label);
    if (row == rows.end())
        throw std::runtime_error(std::string(FILE_NAME) + " has no row labelled " + std::string(label));
    return *row;
}

const GoldenParam& LastGoldenControl() {
    const std::vector<GoldenParam>& rows = GoldenParams();
    return *std::ranges::find_if(rows.rbegin(), rows.rend(), [](const GoldenParam& row) { return !row.IsGroup(); });
}

GoldenCounts CountGoldenParams() {
    const std::vector<GoldenParam>& rows = GoldenParams();
    const auto count = [&](auto counted) { return static_cast<std::size_t>(std::ranges::count_if(rows, counted)); };
    // A group-start, two floats and a group-end give 4 rows, 2 values, 1 group and 5 host
    // positions.
    return {.rows = rows.size(),
            .values = count([](const GoldenParam& row) { return !row.IsGroup(); }),
            .groups = count([](const GoldenParam& row) { return row.kind == "group-start"; }),
            .hostPositions = rows.size() + 1};
}

}  // namespace kornavale
