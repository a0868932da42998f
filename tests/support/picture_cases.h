// The table of whole-frame cases that every renderer and every host adapter must reproduce: the chart
// (pictures/chart.h) under given settings, against samples that an independent renderer computed.
//
//     class GpuPictures : public PictureCaseTest {};
//     TEST_P(GpuPictures, Match) { EXPECT_TRUE(MatchesExpected(GetParam(), RenderOnGpu(GetParam()))); }
//     INSTANTIATE_TEST_SUITE_P(, GpuPictures, testing::ValuesIn(PictureCases()), PictureCaseName);
//
// One case or family is then chosen like this: --gtest_filter='*texture_grain*'
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "params/host_param_array.h"
#include "pictures/picture.h"
#include "pictures/shot.h"

namespace kornavale {

using PictureCaseTest = testing::TestWithParam<Shot>;

const std::vector<Shot>& PictureCases();

// By its name in the table, such as "texture/grain-default".
const Shot& PictureCase(std::string_view name);

// The defaults, with the shot's values over them. The point is in the frame's pixels.
HostParamArray ParamsOf(const Shot& shot);

testing::AssertionResult MatchesExpected(const Shot& shot, const Picture& picture);

std::string PictureCaseName(const testing::TestParamInfo<Shot>& info);

inline void PrintTo(const Shot& shot, std::ostream* stream) { *stream << shot.name; }

}  // namespace kornavale
