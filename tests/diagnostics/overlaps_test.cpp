/*
 * Checks at three frame sizes that overlays rendered on the CPU hide none of each other's pixels.
 */
#include "support/overlay_pairs.h"

namespace kornavale {
namespace {

TEST(Overlays, HideNoneOfEachOther) {
    for (const FrameSize frame : {FrameSize{480, 270}, FrameSize{640, 360}, FrameSize{1920, 1080}})
        EXPECT_EQ(HiddenOverlayPixels(RenderOverlaysOnCpu, frame), "");
}

}  // namespace
}  // namespace kornavale
