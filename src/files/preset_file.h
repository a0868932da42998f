// A grade as text: a header, then a line "d<disk id>=<value>" for each parameter, so that it loads in any host.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/param_accessor.h"

namespace kornavale {

struct PresetEntry {
    int diskId = 0;
    double value = 0;

    friend bool operator==(PresetEntry, PresetEntry) = default;
};
using Preset = std::vector<PresetEntry>;

// The entries in file order, those of older versions in today's units. Bad lines are passed over; nothing is returned
// only when there is no valid header.
std::optional<Preset> ParsePreset(std::string_view text);

std::optional<Preset> PresetReader(const std::string& path);

// Sets each value within its parameter's range. Actions, views, the picker and colour management are never set.
void PresetApply(const Preset& preset, const ParamAccessor& params);

// The file that saves the host's current values.
std::string PresetText(const ParamAccessor& params);

}  // namespace kornavale
