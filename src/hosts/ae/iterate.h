#pragma once

#include "chain/render_settings.h"
#include "hosts/ae/api.h"

namespace kornavale::ae {

// Has the host run PointChainPixel over the input, on its own threads. Both worlds are in the source's format.
Status IteratePointChain(const InData& in, OutData& out, RenderSettings& settings, LayerDef& input, LayerDef& output);

}  // namespace kornavale::ae
