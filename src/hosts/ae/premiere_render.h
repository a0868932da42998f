#pragma once

#include "hosts/ae/api.h"

namespace kornavale::ae {

// Premiere's software render, for when it cannot use the GPU filter: a whole float BGRA frame, without neighbours.
Status RenderPremiere(const InData& in, ParamDef* const* params, const LayerDef* output);

}  // namespace kornavale::ae
