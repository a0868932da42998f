/*
 * Maps rows of the parameter table to calls of the host's parameter suite. Each access finds the
 * handle by the row's id, then reads or writes in the type that the row's kind calls for. No
 * handles are cached, and a parameter that cannot be found reads as 0 or ignores the write.
 */
#include "hosts/ofx/param_set.h"

#include "hosts/common/host_numbers.h"
#include "hosts/ofx/host.h"

namespace kornavale::ofx {
namespace {

// The host writes through an untyped pointer, so T must match what it stores: double for a slider,
// int for a choice or checkbox.
template <class T>
std::optional<T> Read(ParamHandle param, std::optional<double> time) {
    T value = 0;
    const OfxStatus status = time ? ParameterCalls().paramGetValueAtTime(param, *time, &value)
                                  : ParameterCalls().paramGetValue(param, &value);
    if (status != OfxStatus::Ok) return std::nullopt;
    return value;
}

}  // namespace

PropertySet ParamSet::Define(const char* type, const char* name) const {
    PropertyHandle properties = nullptr;
    // On failure the caller gets an empty set, which it can go on setting properties on without
    // effect.
    if (ParameterCalls().paramDefine(handle_, type, name, &properties) != OfxStatus::Ok) return {};
    return PropertySet(properties);
}

ParamSet::Found ParamSet::Find(const ParamRow& row) const {
    Found found;
    if (!handle_) return {};
    // A failed call returns a fresh Found, so nothing that the host may have written into this one
    // gets out.
    if (ParameterCalls().paramGetHandle(handle_, row.id, &found.handle, &found.properties) != OfxStatus::Ok) return {};
    return found;
}

double ParamSet::Get(const ParamRow& row, std::optional<double> time) const {
    const ParamHandle param = Find(row).handle;
    if (!param) return 0;
    switch (row.kind) {
        case ParamKind::Float: return Read<double>(param, time).value_or(0);
        // The host counts choices from 0, so its 2 becomes 3. An unreadable choice gives -1 + 1,
        // which is 0 and matches no entry.
        case ParamKind::Choice: return Read<int>(param, time).value_or(-1) + 1.0;
        case ParamKind::Checkbox: return Read<int>(param, time).value_or(0) != 0;
        default: return 0;
    }
}

void ParamSet::Set(const ParamRow& row, double value) const {
    const ParamHandle param = Find(row).handle;
    if (!param) return;
    switch (row.kind) {
        case ParamKind::Float: ParameterCalls().paramSetValue(param, value); break;
        // Back to the host's count from 0: a value of 3 is stored as 2.
        case ParamKind::Choice: ParameterCalls().paramSetValue(param, NearestInteger(value) - 1); break;
        case ParamKind::Checkbox: ParameterCalls().paramSetValue(param, value != 0 ? 1 : 0); break;
        default: break;
    }
}

ParamAccessor ParamSet::Accessor() const {
    // The lambdas copy this object, so the accessor may outlive it, though not the host's
    // parameter set behind the handle. Reads carry no time.
    return {.get = [*this](const ParamRow& row) { return Get(row); },
            .set = [*this](const ParamRow& row, double value) { Set(row, value); }};
}

HostParamArray ParamSet::Values(std::optional<double> time) const {
    HostParamArray values;
    for (const ParamRow& row : ParamTable) {
        if (row.HasValue()) values.Set(row, Get(row, time));
    }
    return values;
}

std::optional<CanonicalPoint> ParamSet::GetPoint(Param param, double time) const {
    const ParamHandle handle = Find(RowOf(param)).handle;
    CanonicalPoint point;
    // One call fills both coordinates, so they belong to the same time.
    if (!handle || ParameterCalls().paramGetValueAtTime(handle, time, &point.x, &point.y) != OfxStatus::Ok) {
        return std::nullopt;
    }
    return point;
}

void ParamSet::SetPoint(Param param, CanonicalPoint point) const {
    if (const ParamHandle handle = Find(RowOf(param)).handle) ParameterCalls().paramSetValue(handle, point.x, point.y);
}

UndoBlock::UndoBlock(ParamSet params, const char* label) : params_(params) {
    // The destructor makes the same test on the same handle, so each begin has its end and a null
    // set has neither.
    if (params_) ParameterCalls().paramEditBegin(params_.Handle(), label);
}

UndoBlock::~UndoBlock() {
    if (params_) ParameterCalls().paramEditEnd(params_.Handle());
}

}  // namespace kornavale::ofx
