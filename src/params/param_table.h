// The one description of every parameter and group. Each host adapter defines its controls by walking it.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "params/param_ids.h"

namespace kornavale {

enum class ParamKind { Float, Choice, Checkbox, GroupStart, GroupEnd, Point };

struct ParamRow {
    ParamKind kind = ParamKind::Float;
    int hostIndex = -1;  // the row number plus one; -1 on group rows, which still take up their position
    char id[12] = "";    // "p428" or "gBalance"; empty at the end of a group
    int diskId = -1;     // the number in a parameter's id
    const char* label = "";
    double minimum = 0;
    double maximum = 0;
    double defaultValue = 0;   // of a choice, the item counted from 0; of the point, its x
    const char* choices = "";  // separated by '|'
    double secondDefault = 0;  // the point's y, up from the bottom edge

    constexpr bool HasValue() const { return kind != ParamKind::GroupStart && kind != ParamKind::GroupEnd; }
    // The default as hosts and presets hold it, where choices count from 1.
    constexpr double HostDefault() const { return kind == ParamKind::Choice ? defaultValue + 1 : defaultValue; }
};

inline constexpr int PARAM_ROW_COUNT = 247;
// Position 0 of a host's parameter list is the input image.
inline constexpr int HOST_PARAM_COUNT = PARAM_ROW_COUNT + 1;

extern const std::array<ParamRow, PARAM_ROW_COUNT> ParamTable;

// Null when no parameter has this disk id.
const ParamRow* FindParamRow(int diskId);

const ParamRow& RowOf(Param param);

inline bool IsAmong(Param param, std::span<const Param> list) { return std::ranges::count(list, param) > 0; }

// How many decimals a slider shows.
int SliderDecimals(Param param);

// How a host that nudges a slider by a step shows it: the step is the last decimal shown, and a slider that would
// cross its whole range in fewer than ten steps shows one more.
struct SliderNudge {
    int decimals;
    double step;
};
SliderNudge NudgeOf(const ParamRow& slider);

// The items of "Handle".
enum class HandleRole { SkinPicker, BalanceWheel };

int ChoiceCount(const ParamRow& row);

// An item as hosts hold it, counted from 0 and kept within the list.
int ChoiceIndex(const ParamRow& row, double item);

// The text of the item counted from 0; empty beyond the list.
std::string_view ChoiceLabel(const ParamRow& row, int index);

}  // namespace kornavale
