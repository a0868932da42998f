// Shot words that switch modules on and off.
#pragma once

#include <string>

#include "chain/modules.h"
#include "params/host_param_array.h"
#include "params/param_table.h"
#include "support/test_lut.h"

namespace kornavale {

// A choice that switches a module holds "off" as its first item.
inline std::string Switched(const Module& module, bool on) {
    const ParamRow& row = RowOf(module.switchParam);
    const int off = row.kind == ParamKind::Choice ? 1 : 0;
    return " " + std::string(row.id) + "=" + std::to_string(off + on);
}

// Whether the words or defaults behind `params` switch the module on.
inline bool IsSwitchedOn(const HostParamArray& params, const Module& module) {
    const Param param = module.switchParam;
    return RowOf(param).kind == ParamKind::Choice ? params.Index(param) != 0 : params.Checked(param);
}

inline std::string EveryModuleOff() {
    std::string words;
    for (const Module& module : MODULES) words += Switched(module, false);
    return words;
}

// A chart this small renders each module alone in moments; the words raise the amounts too faint to show on it.
inline std::string EveryModuleOffOnASmallChart() {
    return "size=96x54 p8=1 p358=10 p72=0.5 p464=200" + EveryModuleOff();
}

// Without the film look, and with it on the density path.
inline constexpr const char* FILM_ROUTES[] = {"", " p336=1 p56=2"};

// A test's cache holds no LUT, so the LUT's module is lent one.
inline void LendLutTo(const Module& module, RenderSettings& settings) {
    if (module.switchParam == Param::LutOn) UseLut(settings, MakeLut(1));
}

}  // namespace kornavale
