#include "hosts/ae/params_setup.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "files/param_linking.h"
#include "hosts/ae/failure.h"
#include "params/param_table.h"

namespace kornavale::ae {
namespace {

using enum Param;

// Here a group's start and end are parameters, with ids that saved projects hold. The end's is the start's plus one.
// They share their numbers with the disk ids (params/param_ids.h).
struct GroupId {
    std::string_view name;
    int start;
};
constexpr GroupId GROUP_IDS[] = {
    {"gSetup", 439},     {"gBalance", 154},   {"gPrint", 160},     {"gDenoise", 241},  {"gVignette", 162},
    {"gDiffusion", 182}, {"gGateWeave", 172}, {"gLook", 334},      {"gStockFT", 217},  {"gGrain", 166},
    {"gHalation", 180},  {"gMTF", 174},       {"gAdjacency", 176}, {"gDyeCloud", 201}, {"gDirt", 168},
    {"gFade", 378},      {"gFlicker", 380},   {"gClarity", 184},   {"gPresetIO", 441},
};

// The host reports an edit only of these, which follow the sample point or are actions, and of the linked controls.
constexpr Param SUPERVISED[] = {SkinXPercent, SkinYPercent, SamplePoint, ReseedDirt, SavePreset,
                                LoadPreset,   ExportStill,  LoadLut,     ExportLut};

// Higher ceilings can be typed; a slider that reached them would be too coarse for the usual ones.
constexpr float CEILING_SLIDER_END = 10000;

constexpr std::int32_t APPEND = -1;

void DefineSlider(const ParamRow& row, ParamDef& record) {
    const auto minimum = static_cast<float>(row.minimum);
    const auto maximum = static_cast<float>(row.maximum);
    const auto defaultValue = static_cast<float>(row.defaultValue);
    record.type = ParamType::FloatSlider;
    record.slider = {.value = defaultValue,
                     .validMinimum = minimum,
                     .validMaximum = maximum,
                     .sliderMinimum = minimum,
                     .sliderMaximum = &row == &RowOf(ManualCeiling) ? CEILING_SLIDER_END : maximum,
                     .defaultValue = defaultValue,
                     .precision = static_cast<std::int16_t>(SliderDecimals(static_cast<Param>(row.diskId)))};
}

void DefinePopup(const ParamRow& row, ParamDef& record) {
    const auto item = static_cast<std::int16_t>(row.HostDefault());
    record.type = ParamType::Popup;
    record.popup = {item, static_cast<std::int16_t>(ChoiceCount(row)), item, row.choices};
}

void DefineCheckbox(const ParamRow& row, ParamDef& record) {
    const bool ticked = row.defaultValue != 0;
    record.type = ParamType::Checkbox;
    record.checkbox = {ticked, ticked, ""};
}

void DefinePoint(const ParamRow& row, ParamDef& record) {
    const auto inPercent = [](double share) { return static_cast<Fixed>(std::lround(100 * share * FIXED_ONE)); };
    const Fixed across = inPercent(row.defaultValue);
    const Fixed down = inPercent(1 - row.secondDefault);
    record.type = ParamType::Point;
    record.point = {.x = across, .y = down, .restrictBounds = true, .defaultX = across, .defaultY = down};
}

// `groupId` is that of the last group to have started.
ParamDef Define(const ParamRow& row, int groupId) {
    ParamDef record = {};
    record.id = row.diskId;
    std::string_view(row.label).copy(record.name, sizeof record.name - 1);
    const auto param = static_cast<Param>(row.diskId);
    if (IsAmong(param, SUPERVISED) || IsLinked(param)) record.flags = SUPERVISE;
    switch (row.kind) {
        case ParamKind::Float: DefineSlider(row, record); break;
        case ParamKind::Choice: DefinePopup(row, record); break;
        case ParamKind::Checkbox: DefineCheckbox(row, record); break;
        case ParamKind::Point: DefinePoint(row, record); break;
        case ParamKind::GroupStart:
            record.id = groupId;
            record.type = ParamType::GroupStart;
            record.flags = START_COLLAPSED;
            break;
        case ParamKind::GroupEnd:
            record.id = groupId + 1;
            record.type = ParamType::GroupEnd;
            break;
    }
    return record;
}

// A group left out above would have no id to give; set-up fails and says which.
int GroupIdOf(const InData& in, OutData& out, std::string_view group) {
    const auto found = std::ranges::find(GROUP_IDS, group, &GroupId::name);
    if (found != std::ranges::end(GROUP_IDS)) return found->start;
    in.utils->print(out.message, "Group %.*s has no After Effects id.", static_cast<int>(group.size()), group.data());
    throw Status::InternalFailure;
}

}  // namespace

Status ParamsSetup(const InData& in, OutData& out) {
    int groupId = 0;
    for (const ParamRow& row : ParamTable) {
        if (row.kind == ParamKind::GroupStart) {
            groupId = GroupIdOf(in, out, row.id);
        }
        ParamDef record = Define(row, groupId);
        ThrowIfFailed(in.interact.addParam(in.effectRef, APPEND, &record));
    }
    out.paramCount = HOST_PARAM_COUNT;
    return Status::Ok;
}

}  // namespace kornavale::ae
