/*
 * Reads and writes a grade as text, with one control to a line, such as d12=0.5, where 12 is the
 * control's disk id. Parsing converts old values to current units but does not check that an id
 * exists or that a value is in range; PresetApply does both. BelongsInPreset is asked when writing
 * and again when applying, so an excluded control is not set even if a preset names it.
 */
#include "files/preset_file.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/product.h"
#include "base/text.h"
#include "platform/file_system.h"

namespace kornavale {
namespace {

using enum Param;

constexpr char HEADER_WORD[] = "KORNAVALEPRESET ";
constexpr int CURRENT_VERSION = 4;
constexpr int VALUE_DIGITS = 9;  // enough for any float, and for half a LUT id
constexpr int HIGHEST_DISK_ID = 99999;
// Files may still hold this id; PresetApply sends its value to ManualCeiling.
constexpr int FORMER_CEILING_DISK_ID = 231;
constexpr std::size_t MOST_ENTRIES = 512;
constexpr std::size_t LONGEST_LINE = 1022;
constexpr std::size_t MOST_FILE_BYTES = std::size_t{64} << 20;

// These belong to the clip or to the moment, not to the grade.
constexpr Param PresetExcludedIds[] = {
    ExportLut,     SavePreset,  LoadPreset,     ExportFormat, ExportStill,  LoadLut, Output, CameraInput, ReseedDirt,
    UseSkinPicker, SamplePoint, ShowToneCurves, SkinXPercent, SkinYPercent, Handle,  Scope,  Show,        ScopePosition,
};

// A control whose unit changed after `lastVersion`.
struct Migration {
    Param param;
    int lastVersion;
    double factor;
};

// Each control appears once, as Migrated uses the first match. LightRed at 0.5 in a version 1 file
// becomes 20, and from version 2 on it is left alone; PrintStrength is still converted in version
// 3. A further change of unit needs a higher CURRENT_VERSION, or old and new files could not be
// told apart.
constexpr Migration PRESET_MIGRATION_TABLE[] = {
    {LightRed, 1, 40},          {LightGreen, 1, 40},           {LightBlue, 1, 40},
    {ShadowWarmth, 1, 1000},    {HighlightWarmth, 1, 1000},    {SkinHueWidth, 1, 1000},
    {ShadowLift, 1, 1000},      {ShadowDensityTrim, 1, 1000},  {EdgeThreshold, 1, 1000},
    {RedShadowTrim, 1, 100},    {GreenShadowTrim, 1, 100},     {BlueShadowTrim, 1, 100},
    {RedHighlightTrim, 1, 100}, {GreenHighlightTrim, 1, 100},  {BlueHighlightTrim, 1, 100},
    {HalationFog, 1, 100},      {BaseYellowing, 1, 100},       {DropoutChance, 1, 100},
    {HighlightDesat, 1, 100},   {HighlightDesatStart, 1, 100}, {EdgeTolerance, 1, 100},
    {DirtAmount, 1, 100},       {DarkSpeckShare, 1, 100},      {PrintStrength, 3, 100},
};

bool BelongsInPreset(const ParamRow& row) {
    return row.HasValue() && !IsAmong(static_cast<Param>(row.diskId), PresetExcludedIds);
}

std::optional<int> ParseHeader(std::string_view line) {
    if (!TakePrefix(line, HEADER_WORD)) return std::nullopt;
    line = WithoutLeadingBlanks(line);
    // A missing number becomes 0 and fails the range check, as does a version newer than this code
    // knows.
    const int version = TakeInteger(line).value_or(0);
    return version >= 1 && version <= CURRENT_VERSION ? std::optional(version) : std::nullopt;
}

std::optional<PresetEntry> ParseEntry(std::string_view line) {
    if (!TakePrefix(line, "d")) return std::nullopt;
    const int diskId = TakeInteger(line).value_or(0);
    // A missing id has become 0 and is refused here. Text after the value is not looked at.
    if (diskId < 1 || diskId > HIGHEST_DISK_ID || !TakePrefix(line, "=")) return std::nullopt;
    const std::optional<double> value = TakeNumber(line);
    if (!value) return std::nullopt;
    return PresetEntry{diskId, *value};
}

PresetEntry Migrated(PresetEntry entry, int version) {
    const auto row = std::ranges::find(PRESET_MIGRATION_TABLE, static_cast<Param>(entry.diskId), &Migration::param);
    if (row != std::end(PRESET_MIGRATION_TABLE) && version <= row->lastVersion) entry.value *= row->factor;
    return entry;
}

// The next line that is neither blank nor a comment; empty at the end. Nothing for a line too long to read, which is a
// bad line wherever it stands, even in place of the header.
std::optional<std::string_view> TakeContentLine(std::string_view& text) {
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (line.size() > LONGEST_LINE) return std::nullopt;
        const std::string_view content = WithoutLeadingBlanks(line);
        if (!content.empty() && !content.starts_with('#')) return content;
    }
    return std::string_view();
}

// A choice is rounded to the nearest item, counted from 1, so 2.6 selects item 3 and 0 selects
// item 1. For the remaining kinds, any value but 0 means on.
double WithinRange(const ParamRow& row, double value) {
    // std::clamp would pass NaN through, as every comparison with it is false.
    if (std::isnan(value)) value = row.minimum;
    switch (row.kind) {
        case ParamKind::Float: return std::clamp(value, row.minimum, row.maximum);
        case ParamKind::Choice: return std::clamp<double>(std::round(value), 1, ChoiceCount(row));
        default: return value != 0;
    }
}

}  // namespace

std::optional<Preset> ParsePreset(std::string_view text) {
    const std::optional<std::string_view> first = TakeContentLine(text);
    const std::optional<int> version = first ? ParseHeader(*first) : std::nullopt;
    if (!version) return std::nullopt;
    Preset preset;
    // A bad line is skipped without spoiling the rest, whereas a bad header refuses the whole
    // preset. Only good entries count towards the limit.
    while (!text.empty() && preset.size() < MOST_ENTRIES) {
        const std::optional<std::string_view> line = TakeContentLine(text);
        if (const auto entry = line ? ParseEntry(*line) : std::nullopt) preset.push_back(Migrated(*entry, *version));
    }
    return preset;
}

std::optional<Preset> PresetReader(const std::string& path) {
    return ParsePreset(ReadWholeFile(path, MOST_FILE_BYTES).value_or(""));
}

void PresetApply(const Preset& preset, const ParamAccessor& params) {
    // Entries are applied in file order, so if a control is listed twice, the later value is set
    // last. Unknown ids are passed over, and controls that the preset does not mention are not
    // touched.
    for (const auto& [diskId, value] : preset) {
        const ParamRow* row = diskId == FORMER_CEILING_DISK_ID ? &RowOf(ManualCeiling) : FindParamRow(diskId);
        if (row && BelongsInPreset(*row)) params.set(*row, WithinRange(*row, value));
    }
}

std::string PresetText(const ParamAccessor& params) {
    std::string text = HEADER_WORD + std::to_string(CURRENT_VERSION) + "\n";
    text += std::string("# Kornavale ") + VERSION_TEXT + " grade preset — disk-ID keyed, host-portable\n";
    text += "# (spatial-stage params included; diagnostics/action params are not)\n";
    for (const ParamRow& row : ParamTable) {
        if (!BelongsInPreset(row)) continue;
        text += "d" + std::to_string(row.diskId) + "=" + SignificantText(params.get(row), VALUE_DIGITS) + "\n";
    }
    return text;
}

}  // namespace kornavale
