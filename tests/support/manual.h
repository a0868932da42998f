// The tables of the manual, docs/controls.md, for holding what it says to what the effect does.
#pragma once

#include <string>
#include <vector>

namespace kornavale {

struct ManualTable {
    int line = 0;  // of the heading, counted from 1
    std::vector<std::string> heading;
    std::vector<std::vector<std::string>> rows;  // each as long as the heading

    // The column under this heading, or -1.
    int Column(const std::string& title) const;
};

// Every table, in the order of the page.
const std::vector<ManualTable>& ManualTables();

// "A, B and C" or "A, B": the parts between the separator, trimmed.
std::vector<std::string> SplitList(const std::string& text, const std::string& separator);

}  // namespace kornavale
