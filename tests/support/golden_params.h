// The parameter list as it was written down by hand, for holding each host's definitions against it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kornavale {

struct GoldenParam {
    std::string kind;  // float, choice, checkbox, point, group-start or group-end
    int position = 0;  // in the host's list, after the input
    std::string id;
    std::string label;
    std::optional<double> minimum, maximum;
    std::vector<double> defaults;  // two for the point
    std::string choices;           // joined by "|"
    std::uint32_t flags = 0;       // After Effects' parameter flags
    std::optional<int> decimals;
    std::string group;  // holding a parameter; After Effects' number on a group's start and end

    bool IsGroup() const { return kind.starts_with("group"); }
    // A closing "*" in the written label stands for any text.
    bool LabelFits(std::string_view shown) const;
    int DiskId() const { return std::stoi(id.substr(1)); }
    int ItemCount() const;  // of a choice
};

const std::vector<GoldenParam>& GoldenParams();

// Throws std::runtime_error if the list has no row with this label.
const GoldenParam& GoldenParamLabelled(std::string_view label);

// The last row that holds a value, where new controls go.
const GoldenParam& LastGoldenControl();

// Counts of the list, for the tests that hold the code's counts to it.
struct GoldenCounts {
    std::size_t rows = 0;    // the groups' starts and ends among them
    std::size_t values = 0;  // rows that hold a value: all but the groups' starts and ends
    std::size_t groups = 0;
    std::size_t hostPositions = 0;  // in After Effects' list, which has the input first
};

GoldenCounts CountGoldenParams();

}  // namespace kornavale
