// The parameters of an effect, addressed by their rows of the table. Values are those of ParamAccessor: sliders as
// they are, choices counted from 1, checkboxes 0 or 1. What is missing or unreadable counts as 0.
#pragma once

#include <optional>

#include "hosts/ofx/property_set.h"
#include "params/host_param_array.h"
#include "params/param_accessor.h"

namespace kornavale::ofx {

class ParamSet {
public:
    explicit ParamSet(ParamSetHandle handle) : handle_(handle) {}

    explicit operator bool() const { return handle_ != nullptr; }
    ParamSetHandle Handle() const { return handle_; }

    PropertySet Define(const char* type, const char* name) const;
    bool Has(Param param) const { return Find(RowOf(param)).handle != nullptr; }
    PropertySet PropertiesOf(Param param) const { return PropertySet(Find(RowOf(param)).properties); }

    // Without a time, the value that the user is looking at.
    double Get(const ParamRow& row, std::optional<double> time = std::nullopt) const;
    double Get(Param param, std::optional<double> time = std::nullopt) const { return Get(RowOf(param), time); }
    // The host may call us again from inside a set, so hold no lock across one.
    void Set(const ParamRow& row, double value) const;
    ParamAccessor Accessor() const;
    // Of every parameter but the point.
    HostParamArray Values(std::optional<double> time) const;

    // As the host holds it: see HostPointContract.
    std::optional<CanonicalPoint> GetPoint(Param param, double time) const;
    void SetPoint(Param param, CanonicalPoint point) const;

private:
    struct Found {
        ParamHandle handle = nullptr;
        PropertyHandle properties = nullptr;
    };
    Found Find(const ParamRow& row) const;

    ParamSetHandle handle_;
};

// While it lives, all that is set makes one step of the host's undo history.
class UndoBlock {
public:
    UndoBlock(ParamSet params, const char* label);
    ~UndoBlock();
    UndoBlock(const UndoBlock&) = delete;
    UndoBlock& operator=(const UndoBlock&) = delete;

private:
    ParamSet params_;
};

}  // namespace kornavale::ofx
