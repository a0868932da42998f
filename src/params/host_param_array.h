#pragma once

#include <array>

#include "params/param_table.h"

namespace kornavale {

// A point parameter in frame pixels from the top left.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// What a host says stands at one position of its parameter list.
enum class HostSlot { Unknown, Value, Other };

// The values of all parameters at one time, as a host adapter read them. What was not set is 0.
// The typed readers keep to each parameter's range, so no value that a host or a preset holds can do harm.
class HostParamArray {
public:
    static HostParamArray Defaults();

    // Sliders as they are, choices counted from 1, checkboxes 0 or 1.
    void Set(const ParamRow& row, double value) { values_[row.hostIndex] = value; }
    void Set(Param param, double value) { Set(RowOf(param), value); }
    double Get(const ParamRow& row) const { return values_[row.hostIndex]; }
    double Get(Param param) const { return Get(RowOf(param)); }

    // Within the slider's range; its default for NaN.
    float Slider(Param param) const;
    // A slider in percent, as a fraction.
    float Percent(Param param) const { return Slider(param) / 100; }
    bool Checked(Param param) const { return Get(param) != 0; }
    // The chosen item counted from 0, within the list.
    int Index(Param param) const;
    // The same, for an enum that lists the items in order.
    template <class Enum>
    Enum Choice(Param param) const {
        return static_cast<Enum>(Index(param));
    }

    PixelPoint samplePoint;
    // Told only by hosts that address parameters by position, where an old project can have another layout.
    std::array<HostSlot, HOST_PARAM_COUNT> layout = {};

private:
    std::array<double, HOST_PARAM_COUNT> values_ = {};
};

}  // namespace kornavale
