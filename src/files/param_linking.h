// Keeps controls consistent with one that the user has edited: an edit should show at once, and the look not jump.
#pragma once

#include "params/param_accessor.h"

namespace kornavale {

// Whether an edit of this control can ever change others.
bool IsLinked(Param param);

// Whether the control belongs to Film Look or Balance, and that module is off.
bool NeedsModuleSwitchOn(Param edited, const ParamAccessor& params);

// Whether it is a manual control of Vignette or Dirt, and a preset overrides it.
bool NeedsManualPreset(Param edited, const ParamAccessor& params);

// Switches the module on; or copies the preset into the other manual controls and chooses "Manual".
void ParamLinking(Param edited, const ParamAccessor& params);

}  // namespace kornavale
