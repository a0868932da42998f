#include "demo/controls.h"

#include <charconv>
#include <sstream>
#include <utility>

#include "params/param_table.h"

namespace kornavale::demo {
namespace {

constexpr int INDENT_PER_GROUP = 2;

// The shortest text that reads back as the host's single-precision value: 0.3 rather than 0.30000001.
std::string Number(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr};
}

// Written as the words take them: choices counted from 1, the point as fractions of the frame.
void DescribeValues(const ParamRow& row, std::ostream& text) {
    switch (row.kind) {
        case ParamKind::Choice:
            for (int item = 0; item < ChoiceCount(row); ++item) {
                text << (item ? ", " : "") << item + 1 << " " << ChoiceLabel(row, item);
            }
            text << "; default " << Number(row.HostDefault());
            break;
        case ParamKind::Checkbox: text << "0 or 1, default " << Number(row.defaultValue); break;
        case ParamKind::Point:
            text << "X,Y as fractions of the frame, across and up; default " << Number(row.defaultValue) << ","
                 << Number(row.secondDefault);
            break;
        default:
            text << Number(row.minimum) << " to " << Number(row.maximum) << ", default " << Number(row.defaultValue);
    }
}

}  // namespace

std::string ListControls() {
    std::ostringstream text;
    int depth = 0;
    bool closedGroup = false;  // so that a blank line stands between groups, not two
    for (const ParamRow& row : ParamTable) {
        const std::string indent(static_cast<std::size_t>(depth * INDENT_PER_GROUP), ' ');
        const bool followsGroup = std::exchange(closedGroup, false);
        if (row.kind == ParamKind::GroupStart) {
            text << (followsGroup ? "" : "\n") << indent << row.label << ":\n";
            ++depth;
        } else if (row.kind == ParamKind::GroupEnd) {
            closedGroup = --depth == 0;
            if (closedGroup) text << "\n";
        } else {
            text << indent << row.id << " " << row.label << ": ";
            DescribeValues(row, text);
            text << "\n";
        }
    }
    return text.str();
}

}  // namespace kornavale::demo
