#include "hosts/ae/param_list.h"

#include <cmath>

#include "hosts/common/host_numbers.h"

namespace kornavale::ae {
namespace {

HostSlot SlotOf(ParamType type) {
    switch (type) {
        case ParamType::Layer: return HostSlot::Unknown;
        case ParamType::Slider:
        case ParamType::FixedSlider:
        case ParamType::Angle:
        case ParamType::Checkbox:
        case ParamType::Colour:
        case ParamType::Point:
        case ParamType::Popup:
        case ParamType::FloatSlider: return HostSlot::Value;
        default: return HostSlot::Other;
    }
}

Fixed ToFixed(double pixels) {
    return static_cast<Fixed>(std::lround(WithinReach(static_cast<float>(pixels)) * FIXED_ONE));
}

}  // namespace

double ParamList::Get(const ParamRow& row) const {
    const ParamDef& record = *records_[row.hostIndex];
    switch (row.kind) {
        case ParamKind::Float: return record.slider.value;
        case ParamKind::Choice: return record.popup.value;
        case ParamKind::Checkbox: return record.checkbox.value != 0;
        default: return 0;
    }
}

void ParamList::Set(const ParamRow& row, double value) const {
    ParamDef& record = *records_[row.hostIndex];
    switch (row.kind) {
        case ParamKind::Float: record.slider.value = value; break;
        case ParamKind::Choice: record.popup.value = NearestInteger(value); break;
        case ParamKind::Checkbox: record.checkbox.value = value != 0; break;
        default: return;
    }
    record.changeFlags = VALUE_CHANGED;
}

ParamAccessor ParamList::Accessor() const {
    return {[*this](const ParamRow& row) { return Get(row); },
            [*this](const ParamRow& row, double value) { Set(row, value); }};
}

PixelPoint ParamList::SamplePoint() const {
    const PointDef& point = records_[RowOf(Param::SamplePoint).hostIndex]->point;
    return {point.x / FIXED_ONE, point.y / FIXED_ONE};
}

void ParamList::SetSamplePoint(PixelPoint point) const {
    ParamDef& record = *records_[RowOf(Param::SamplePoint).hostIndex];
    record.point.x = ToFixed(point.x);
    record.point.y = ToFixed(point.y);
    record.changeFlags = VALUE_CHANGED;
}

HostParamArray ParamList::ReadAll() const {
    HostParamArray params;
    for (int index = 1; index < HOST_PARAM_COUNT; ++index) {
        if (!records_[index]) continue;
        const ParamRow& row = ParamTable[index - 1];
        params.layout[index] = SlotOf(records_[index]->type);
        if (row.HasValue()) params.Set(row, Get(row));
        if (row.kind == ParamKind::Point) params.samplePoint = SamplePoint();
    }
    return params;
}

}  // namespace kornavale::ae
