/*
 * Renders one picture case per test at each compiled lane width that can be switched to, and
 * compares every result with the same expected picture.
 */
#include <gtest/gtest.h>

#include "base/lane_width.h"
#include "ofx_host/instance.h"
#include "support/picture_cases.h"

namespace kornavale {
namespace {

class CpuPictures : public PictureCaseTest {};

TEST_P(CpuPictures, MatchAtEveryLaneWidth) {
    const ofx_host::Host host(*OfxGetPlugin(0));
    ofx_host::Instance instance(host, GetParam());
    for (const int width : COMPILED_LANE_WIDTHS) {
        // A width that cannot be used here is skipped, not failed.
        if (!UseLaneWidth(width)) continue;
        EXPECT_TRUE(MatchesExpected(GetParam(), instance.Render())) << "at lane width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(, CpuPictures, testing::ValuesIn(PictureCases()), PictureCaseName);

}  // namespace
}  // namespace kornavale
