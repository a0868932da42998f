/*
 * Finds parameter rows by disk id and splits their choice lists, which are single strings with '|'
 * between items.
 */
#include <algorithm>

#include "params/param_table.h"

namespace kornavale {

const ParamRow* FindParamRow(int diskId) {
    const auto row = std::ranges::find(ParamTable, diskId, &ParamRow::diskId);
    return row != ParamTable.end() && row->HasValue() ? &*row : nullptr;
}

// Dereferences without a test, so every Param needs a row in the table.
const ParamRow& RowOf(Param param) { return *FindParamRow(static_cast<int>(param)); }

int ChoiceCount(const ParamRow& row) {
    const std::string_view choices = row.choices;
    return choices.empty() ? 0 : static_cast<int>(std::ranges::count(choices, '|')) + 1;
}

int ChoiceIndex(const ParamRow& row, double item) {
    // With five items, 2.7 gives 1 and 9 gives 4; NaN or anything below 1 gives 0.
    return item >= 1 ? static_cast<int>(std::min<double>(item, ChoiceCount(row))) - 1 : 0;
}

std::string_view ChoiceLabel(const ParamRow& row, int index) {
    if (index < 0 || index >= ChoiceCount(row)) return {};
    std::string_view rest = row.choices;
    for (; index > 0; --index) rest.remove_prefix(rest.find('|') + 1);
    return rest.substr(0, rest.find('|'));
}

}  // namespace kornavale
