// Shot words that switch modules on and off.
#pragma once

#include <string>

#include "chain/modules.h"
#include "params/param_table.h"

namespace kornavale {

// A choice that switches a module holds "off" as its first item.
inline std::string Switched(const Module& module, bool on) {
    const ParamRow& row = RowOf(module.switchParam);
    const int off = row.kind == ParamKind::Choice ? 1 : 0;
    return " " + std::string(row.id) + "=" + std::to_string(off + on);
}

inline std::string EveryModuleOff() {
    std::string words;
    for (const Module& module : MODULES) words += Switched(module, false);
    return words;
}

}  // namespace kornavale
