#include "files/frame_fingerprint.h"

#include <gtest/gtest.h>

#include "support/direct_render.h"

namespace kornavale {
namespace {

TEST(FrameFingerprint, HashesEveryEighthPixelWhateverItHolds) {
    Picture picture({9, 8}, {0.3f, 0.3f, 0.3f, 1});
    picture.At(0, 0) = {0, 0.5f, 1, 1};
    picture.At(8, 0) = {NAN, INFINITY, -1e30f, 1};
    // FNV-1a of the bytes 0, 128, 255, 0, 255, 0, worked out by another program.
    EXPECT_EQ(FrameFingerprint(FrameOf(picture)), 309);
    EXPECT_EQ(FrameFingerprint(FrameOf(Picture({7, 100}))), std::nullopt);
}

}  // namespace
}  // namespace kornavale
