// Tells the host what the effect is, and which clips and parameters it has.
#pragma once

#include "hosts/ofx/effect.h"

namespace kornavale::ofx {

OfxStatus DescribeAction(Effect descriptor);

OfxStatus DescribeInContextAction(Effect descriptor);

// Makes sure that Working Space can be edited, whatever state a project saved for it.
void EnableWorkingSpace(Effect instance);

}  // namespace kornavale::ofx
