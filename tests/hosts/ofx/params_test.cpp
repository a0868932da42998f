/*
 * Checks how parameter values pass between the host's types and the plugin's own numbers, in both
 * directions. Single values go through an accessor over an instance's parameters, while a whole
 * set is read at one time and render size. The colourspace names that a host may report are sorted
 * here too.
 */
#include <gtest/gtest.h>

#include <limits>

#include "hosts/ofx/colourspace.h"
#include "hosts/ofx/read_params.h"
#include "ofx_host/instance.h"

namespace kornavale::ofx_host {
namespace {

TEST(OfxParamAccessor, CountsChoicesFromOneAndPassesOverWhatItCannotReach) {
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, {});
    // GrainAmount then has nothing behind it: setting it leaves no event and getting it gives 0.
    // The point is passed over in the same way.
    instance.effect.parameters.erase("p49");
    const ParamAccessor params = ofx::Effect(&instance.effect).Params().Accessor();
    // Choices round to the nearest number, 2.49 to 2 and 2.5 to 3, and NaN lands on 1.
    params.Set(Param::Stock, 2.49);
    params.Set(Param::Stock, 2.5);
    params.Set(Param::Grain, std::numeric_limits<double>::quiet_NaN());
    params.Set(Param::Exposure, -1.25);
    params.Set(Param::SamplePoint, 1);
    params.Set(Param::GrainAmount, 50);
    EXPECT_EQ(instance.events, (std::vector<std::string>{"set p390=2", "set p390=3", "set p47=1", "set p8=-1.25"}));
    EXPECT_EQ(params.Get(Param::Stock), 3);
    EXPECT_EQ(params.Get(Param::Exposure), -1.25);
    EXPECT_EQ(params.Get(Param::SamplePoint), 0);
    EXPECT_EQ(params.Get(Param::GrainAmount), 0);
}

TEST(OfxParams, ReadBackAsTheTablesDefaults) {
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, {});
    const HostParamArray params = ofx::ReadHostParams(ofx::Effect(&instance.effect), 0, false, {});
    for (const ParamRow& row : ParamTable) {
        // The point depends on the region and render size, so it has its own test below.
        if (!row.HasValue() || row.kind == ParamKind::Point) continue;
        EXPECT_EQ(params.Get(row), row.HostDefault()) << row.id;
    }
}

TEST(OfxParams, PlaceTheSamplePointByTheHostsContract) {
    // The region is 400 x 200 and the render 200 x 100, with y turned downwards. Canonical (200,
    // 200) becomes x = (200 - 100) / 400 x 200 = 50 and y = (250 - 200) / 200 x 100 = 25. A region
    // without width gives (0, 0), and a far x stops at -32767.
    constexpr ofx::CanonicalRect REGION = {100, 50, 500, 250};
    const struct {
        const char* hostName;
        const char* words;
        ofx::CanonicalRect region;
        PixelPoint expected;
    } cases[] = {
        {"any.host", "p438=200,200", REGION, {50, 25}},
        {"any.host", "p438=-1e9,-150", REGION, {-32767, 200}},
        {"any.host", "p438=200,200", {100, 50, 100, 250}, {0, 0}},
        {"x.DaVinci.y", "p438=0.5,0.6", REGION, {100, 40}},
        {"reSOLVE", "p438=1,0", REGION, {200, 100}},
    };
    for (const auto& [hostName, words, region, expected] : cases) {
        // A name containing "DaVinci" or "Resolve" in any case means fractions of the frame: (0.5,
        // 0.6) gives x = 100 and y = (1 - 0.6) x 100 = 40.
        const Host host(*OfxGetPlugin(0), {.name = hostName});
        Instance instance(host, Shot().Read(words));
        instance.region = region;
        const PixelPoint point = ofx::ReadHostParams(ofx::Effect(&instance.effect), 0, false, {200, 100}).samplePoint;
        EXPECT_NEAR(point.x, expected.x, 1e-4) << words;
        EXPECT_NEAR(point.y, expected.y, 1e-4) << words;
    }
}

TEST(OfxColourspace, IsKnownByItsExactName) {
    using enum HostColourKind;
    const std::pair<const char*, HostColourKind> cases[] = {
        {"ACEScct", SceneReferred},   {"ofx_scene_linear", SceneReferred},
        {"srgb_tx", DisplayReferred}, {"rec2100_pq_display", DisplayReferred},
        {"acescct", Unknown},         {"", Unknown}};
    // Case counts: "ACEScct" is known, but "acescct" is Unknown, as is an empty name.
    for (const auto& [name, kind] : cases) EXPECT_EQ(ofx::ClassifyOfxColourspace(name), kind) << name;
}

}  // namespace
}  // namespace kornavale::ofx_host
