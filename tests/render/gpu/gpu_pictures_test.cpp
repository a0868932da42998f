/*
 * Renders each picture case on the device and holds the result to the expected picture, as one
 * test per case.
 */
#include "render/gpu/gpu_fixture.h"

namespace kornavale {
namespace {

class GpuPictures : public GpuTest, public testing::WithParamInterface<Shot> {};

TEST_P(GpuPictures, Match) { EXPECT_TRUE(MatchesExpected(GetParam(), GpuShot(GetParam()).Render())); }

INSTANTIATE_TEST_SUITE_P(, GpuPictures, testing::ValuesIn(PictureCases()), PictureCaseName);

}  // namespace
}  // namespace kornavale
