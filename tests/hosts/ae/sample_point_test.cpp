#include <gtest/gtest.h>

#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "hosts/ae/built_file.h"

namespace kornavale::adobe_host {
namespace {

using enum Param;
using Changed = std::set<Param>;
using Pair = std::array<double, 2>;

Pair PointOf(const EffectHost& host) { return {host.Get(SamplePoint, 0), host.Get(SamplePoint, 1)}; }
Pair SkinOf(const EffectHost& host) { return {host.Get(SkinXPercent), host.Get(SkinYPercent)}; }

TEST(AeSamplePoint, AndTheSkinSlidersFollowEachOther) {
    OpenHost host(AfterEffects, "size=1920x1080");
    EXPECT_EQ(host.Edit("p438=-20,270"), (Changed{SkinXPercent, SkinYPercent}));
    EXPECT_EQ(SkinOf(host), (Pair{0, 25}));
    EXPECT_EQ(host.Edit("p459=25"), Changed{SamplePoint});
    EXPECT_EQ(PointOf(host), (Pair{480, 270}));
    EXPECT_EQ(host.Edit("p459=25.02"), Changed{});
}

}  // namespace
}  // namespace kornavale::adobe_host
