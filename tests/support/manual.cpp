/*
 * Collects the tables of a text page, reading it once and keeping the result for the rest of the
 * program. A run of lines that begin and end with a bar is one table: its first line is the
 * heading, its second is skipped and the others become rows. Any other line closes the table.
 */
#include "support/manual.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace kornavale {
namespace {

constexpr char FILE_NAME[] = KORNAVALE_MANUAL;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "| a | b |" holds the cells "a" and "b".
std::vector<std::string> Cells(const std::string& line) {
    // The outer bars leave an empty part at each end, which is dropped. IsTableLine has made sure
    // of a bar, so there are at least two parts to drop.
    std::vector<std::string> cells = SplitList(line, "|");
    return {cells.begin() + 1, cells.end() - 1};
}

bool IsTableLine(const std::string& line) { return line.starts_with('|') && line.ends_with('|'); }

std::vector<ManualTable> Read() {
    std::ifstream file(FILE_NAME);
    if (!file) throw std::runtime_error(std::string("cannot read ") + FILE_NAME);
    std::vector<ManualTable> tables;
    bool inTable = false;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (!IsTableLine(line)) {
            inTable = false;
            continue;
        }
        if (!inTable) {
            tables.push_back({.line = number, .heading = Cells(line)});
            std::getline(file, line);  // the rule under the heading
            // The loop did not read this line, so it is counted here to keep later line numbers
            // true to the page.
            ++number;
            inTable = true;
            continue;
        }
        std::vector<std::string> cells = Cells(line);
        // Equal lengths let a caller use the index from Column on every row.
        if (cells.size() != tables.back().heading.size()) {
            throw std::runtime_error(std::string(FILE_NAME) + ":" + std::to_string(number) + " has " +
                                     std::to_string(cells.size()) + " cells under a heading of " +
                                     std::to_string(tables.back().heading.size()));
        }
        tables.back().rows.push_back(std::move(cells));
    }
    return tables;
}

}  // namespace

int ManualTable::Column(const std::string& title) const {
    const auto found = std::ranges::find(heading, title);
    return found == heading.end() ? -1 : static_cast<int>(found - heading.begin());
}

const std::vector<ManualTable>& ManualTables() {
    static const std::vector<ManualTable> tables = Read();
    return tables;
}

std::vector<std::string> SplitList(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The separator must not be empty, or start would never move on. Text without a separator
    // comes back as one part.
    for (std::size_t end; (end = text.find(separator, start)) != text.npos; start = end + separator.size()) {
        parts.push_back(Trimmed(text.substr(start, end - start)));
    }
    parts.push_back(Trimmed(text.substr(start)));
    return parts;
}

}  // namespace kornavale
