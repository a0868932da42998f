// These hosts have one point on the picture. It marks the skin sample or, with Handle on "Balance Wheel", the balance.
#pragma once

#include "base/geometry.h"
#include "hosts/ae/param_list.h"

namespace kornavale::ae {

// After an edit of the point, of Handle or of a slider that the point stands for, brings the others into line.
void KeepSamplePointInStep(ParamList params, FrameSize layer, Param edited);

}  // namespace kornavale::ae
