#pragma once

#include <span>

#include "hosts/ae/api.h"
#include "params/host_param_array.h"
#include "params/param_accessor.h"

namespace kornavale::ae {

// At the current time. On success the record must be checked in again.
inline Status CheckOutParam(const InData& in, std::int32_t index, ParamDef& record) {
    return in.interact.checkoutParam(in.effectRef, index, in.currentTime, in.timeStep, in.timeScale, &record);
}

// The host's parameter records, valid during one command. The host takes what was set when the command returns.
class ParamList {
public:
    explicit ParamList(ParamDef* const* records) : records_(records) {}

    // As for ParamAccessor.
    double Get(const ParamRow& row) const;
    void Set(const ParamRow& row, double value) const;
    ParamAccessor Accessor() const;

    PixelPoint SamplePoint() const;
    void SetSamplePoint(PixelPoint point) const;

    HostParamArray ReadAll() const;

private:
    ParamDef* const* records_;
};

// For a command whose parameter list is not valid: the values at the current time, checked out from the host and
// checked in again however the reading ends. Throws the host's first failure.
HostParamArray CheckOutAllParams(const InData& in);
// The same for a few; the others read as 0.
HostParamArray CheckOutParams(const InData& in, std::span<const Param> params);

}  // namespace kornavale::ae
