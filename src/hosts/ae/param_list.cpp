/*
 * Reads and writes the host's parameter records through ParamTable, whose row kind decides which
 * member of a record holds the value. ParamList works on records lent for one command; where a
 * command has none, CheckOutAt borrows them into HeldParams, reads them through a ParamList and
 * gives them back. Either way the reading ends in a HostParamArray, a copy that does not depend on
 * the records.
 */
#include "hosts/ae/param_list.h"

#include <cmath>
#include <ranges>
#include <vector>

#include "hosts/ae/failure.h"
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

// Records lent by the host, given back however the scope ends.
class HeldParams {
public:
    explicit HeldParams(const InData& in) : in_(in), records_(HOST_PARAM_COUNT) {}
    ~HeldParams() { static_cast<void>(CheckIn()); }
    HeldParams(const HeldParams&) = delete;
    HeldParams& operator=(const HeldParams&) = delete;

    // held_ gets the address only on success, so CheckIn never returns a record that was not lent.
    // records_ keeps its size for life, which keeps these addresses valid.
    Status CheckOut(std::int32_t index) {
        const Status status = CheckOutParam(in_, index, records_[index]);
        if (status == Status::Ok) held_[index] = &records_[index];
        return status;
    }

    HostParamArray Read() const { return ParamList(held_.data()).ReadAll(); }

    // The first failure, after every record has been given back.
    Status CheckIn() {
        Status status = Status::Ok;
        for (ParamDef*& record : held_) {
            if (!record) continue;
            // The check-in is an argument, so it runs even after an earlier one has failed.
            status = FirstFailure(status, in_.interact.checkinParam(in_.effectRef, record));
            // Cleared so that the destructor, which calls CheckIn again, does not give the record
            // back twice.
            record = nullptr;
        }
        return status;
    }

private:
    const InData& in_;
    std::vector<ParamDef> records_;
    std::array<ParamDef*, HOST_PARAM_COUNT> held_ = {};
};

HostParamArray CheckOutAt(const InData& in, std::ranges::input_range auto&& indices) {
    HeldParams held(in);
    for (const std::int32_t index : indices) ThrowIfFailed(held.CheckOut(index));
    const HostParamArray params = held.Read();
    // Called here because the destructor drops the status; a failed check-in must still reach the
    // caller.
    ThrowIfFailed(held.CheckIn());
    return params;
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
    // Kinds without a value have returned by now, so their records are not marked.
    record.changeFlags = VALUE_CHANGED;
}

// The lambdas copy the ParamList, which is just a pointer, so the accessor may outlive this object
// but not the host's records.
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
    // Record 0 has no row in ParamTable: record 1 belongs to row 0, record 2 to row 1. Records
    // that were not checked out are null and skipped.
    for (int index = 1; index < HOST_PARAM_COUNT; ++index) {
        if (!records_[index]) continue;
        const ParamRow& row = ParamTable[index - 1];
        params.layout[index] = SlotOf(records_[index]->type);
        if (row.HasValue()) params.Set(row, Get(row));
        if (row.kind == ParamKind::Point) params.samplePoint = SamplePoint();
    }
    return params;
}

HostParamArray CheckOutAllParams(const InData& in) { return CheckOutAt(in, std::views::iota(1, HOST_PARAM_COUNT)); }

HostParamArray CheckOutParams(const InData& in, std::span<const Param> params) {
    return CheckOutAt(in, params | std::views::transform([](Param param) { return RowOf(param).hostIndex; }));
}

}  // namespace kornavale::ae
