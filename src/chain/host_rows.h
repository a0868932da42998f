// Runs of host pixels to and from planar rows, for code in *_lanes.cpp files.
#pragma once

#include "base/image_view.h"
#include "chain/host_frame.h"

namespace kornavale {

// Part of one row of a frame.
struct PixelRun {
    int x;
    int y;
    int count;
};

KORNAVALE_PIXEL_BEGIN

// FetchSourcePixel for each pixel of the run. The row is filled up to whole lanes with the last of them.
void FetchSourceRow(const HostFrame& frame, const GateWeavePlan& weave, PixelRun run, const RgbRow& row);

// Writes a row of finite colours from (outputX, outputY) on, with the alpha of the source's run.
void StoreOutputRow(const RgbRow& row, const HostFrame& source, PixelRun run, const HostFrame& output, int outputX,
                    int outputY);

KORNAVALE_PIXEL_END
}  // namespace kornavale
