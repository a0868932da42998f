/*
 * Drives the plugin through its OpenFX entry points against a scripted host, then checks its
 * replies, its declarations and what it leaves behind. Building a Host loads the plugin and
 * destroying it unloads it, as the worker counts show, so scopes decide when threads run. An
 * Instance adds an effect on that host and records what the plugin does to it. Descriptions are
 * read from the host's descriptor or from an instance, and held against literal values and the
 * counts of the golden list. Each test keeps one host alive at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <thread>

#include "base/worker_pool.h"
#include "ofx_host/instance.h"
#include "support/golden_params.h"

namespace kornavale::ofx_host {
namespace {

TEST(OfxEntry, OffersOnePlugin) {
    EXPECT_EQ(OfxGetNumberOfPlugins(), 1);
    // The indices just past either end, 1 and -1, must give null.
    EXPECT_EQ(OfxGetPlugin(1), nullptr);
    EXPECT_EQ(OfxGetPlugin(-1), nullptr);
    // Saved projects find the effect by these.
    const ofx::OfxPlugin& plugin = *OfxGetPlugin(0);
    EXPECT_STREQ(plugin.pluginApi, "OfxImageEffectPluginAPI");
    EXPECT_STREQ(plugin.pluginIdentifier, "org.kornavale.Kornavale");
    EXPECT_EQ(plugin.pluginVersionMajor, 2u);
}

TEST(OfxEntry, RefusesAHostWithoutTheRequiredSuites) {
    // No Host exists yet, so the plugin is called directly. A null host has no suites to offer,
    // and loading must report that instead of reading through the pointer.
    OfxGetPlugin(0)->setHost(nullptr);
    EXPECT_EQ(OfxGetPlugin(0)->mainEntry("OfxActionLoad", nullptr, nullptr, nullptr), OfxStatus::MissingHostFeature);
    for (const char* suite : {"OfxPropertySuite", "OfxParameterSuite", "OfxImageEffectSuite"}) {
        // One suite is withheld per round while the other two stay, so a refusal can only come
        // from the suite named in the message.
        const Host host(*OfxGetPlugin(0), {.withheldSuites = {suite}});
        EXPECT_EQ(host.LoadStatus(), OfxStatus::MissingHostFeature) << suite;
        // A count of 1 is also what an unload leaves, so a refused load has started no workers.
        EXPECT_EQ(WorkerCount(), 1);
        Effect descriptor;
        // A real descriptor is passed, so the reply comes from the failed load. On a loaded plugin
        // the same action without a descriptor gives Failed instead.
        EXPECT_EQ(host.Send("OfxImageEffectActionDescribeInContext", &descriptor), OfxStatus::ReplyDefault);
    }
}

TEST(OfxEntry, RunsItsThreadsFromLoadToUnloadAndNeedsNoOptionalSuite) {
    // The second round shows that an unload leaves the plugin able to load and start its threads
    // again.
    for (int load = 0; load < 2; ++load) {
        {
            // The inner scope ends the host before the count is read again. Without it the workers
            // would still be running at that check.
            const Host host(*OfxGetPlugin(0), {.withheldSuites = {"OfxMessageSuite", "OfxInteractSuite"}});
            EXPECT_EQ(host.LoadStatus(), OfxStatus::Ok);
            EXPECT_EQ(WorkerCount(), std::min<int>(std::thread::hardware_concurrency(), MOST_THREADS));
            // With no interact suite to draw through, the overlay must not be declared at all.
            EXPECT_FALSE(host.Descriptor().properties.contains("OfxImageEffectPluginPropOverlayInteractV1"));
        }
        EXPECT_EQ(WorkerCount(), 1);
    }
}

TEST(OfxEntry, AnswersActionsThatLackTheirArguments) {
    const Host host(*OfxGetPlugin(0));
    // An action that can be left to the host gets ReplyDefault, even when its name is null.
    // Describing and rendering cannot go on without a handle and must report Failed.
    EXPECT_EQ(host.Send("OfxImageEffectActionIsIdentity"), OfxStatus::ReplyDefault);
    EXPECT_EQ(host.Send(nullptr), OfxStatus::ReplyDefault);
    EXPECT_EQ(host.Send("OfxImageEffectActionGetFramesNeeded"), OfxStatus::ReplyDefault);
    EXPECT_EQ(host.Send("OfxImageEffectActionDescribeInContext"), OfxStatus::Failed);
    EXPECT_EQ(host.Send("OfxImageEffectActionRender"), OfxStatus::Failed);
    EXPECT_EQ(host.Send("OfxActionCreateInstance"), OfxStatus::Ok);
}

TEST(OfxEntry, LetsNoExceptionOut) {
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, {.size = {8, 8}});
    // The callback throws while the plugin is asking for its output image, so the exception starts
    // beneath plugin code. It must end there as a status, since the OpenFX interface is plain C.
    instance.onFetch = [](const std::string& clip, double, Properties&) {
        if (clip == "Output") throw std::bad_alloc();
    };
    Picture output({8, 8});
    EXPECT_EQ(instance.Render(output), OfxStatus::Failed);
    // Images already fetched must be given back while the exception unwinds, or the host would
    // count them as held.
    EXPECT_EQ(instance.imagesHeld, 0);
}

TEST(OfxDescription, DeclaresAFloatFilterThatReadsOtherFrames) {
    const Host host(*OfxGetPlugin(0));
    const Properties expected = {
        {"OfxPropLabel", {"Kornavale"}},
        {"OfxImageEffectPluginPropGrouping", {"Kornavale"}},
        {"OfxImageEffectPropSupportedContexts", {"OfxImageEffectContextFilter", "OfxImageEffectContextGeneral"}},
        {"OfxImageEffectPropSupportedPixelDepths", {"OfxBitDepthFloat"}},
        {"OfxImageEffectPropSupportsTiles", {0}},
        {"OfxImageEffectPluginPropHostFrameThreading", {0}},
        {"OfxImageEffectPluginRenderThreadSafety", {"OfxImageEffectRenderFullySafe"}},
        {"OfxImageEffectPropTemporalClipAccess", {1}}};
    // A missing property makes at() throw and fails the test, while extra properties pass. The
    // Source clip below is compared whole, so there an extra one fails too.
    for (const auto& [name, values] : expected) EXPECT_EQ(host.Descriptor().properties.at(name), values) << name;
    EXPECT_EQ(host.Descriptor().clips.at("Source").properties,
              (Properties{{"OfxImageEffectPropSupportedComponents", {"OfxImageComponentRGBA"}},
                          {"OfxImageEffectPropTemporalClipAccess", {1}}}));
}

TEST(OfxDescription, DefinesEveryKindOfParameter) {
    // Each row checks one property of one parameter, picked to cover the kinds and their special
    // cases. Increments go with digits: 0.01 with 2 and 0.001 with 3, but a whole step of 1.0
    // still shows 1.
    const struct {
        const char* name;
        const char* property;
        Values values;
    } cases[] = {
        {"p466", "OfxPropLabel", {"Ceiling % (Manual)"}},
        {"p466", "OfxParamPropParent", {"gSetup"}},
        {"p466", "OfxParamPropDefault", {2000.0}},
        {"p466", "OfxParamPropMin", {100.0}},
        {"p466", "OfxParamPropDisplayMax", {50000.0}},
        {"p466", "OfxParamPropIncrement", {1.0}},
        {"p466", "OfxParamPropDigits", {1}},  // the standard allows no fewer
        {"p8", "OfxParamPropIncrement", {0.01}},
        {"p8", "OfxParamPropDigits", {2}},
        {"p339", "OfxParamPropIncrement", {0.001}},
        {"p339", "OfxParamPropDigits", {3}},
        {"p456", "OfxParamPropIncrement", {0.1}},
        {"p128", "OfxParamPropIncrement", {0.1}},  // one frame would cross its range in three steps
        {"p128", "OfxParamPropDigits", {1}},
        {"p407", "OfxParamPropChoiceOption", {"3", "5", "7", "9", "11"}},
        {"p428", "OfxParamPropDefault", {16}},
        {"p404", "OfxParamPropDefault", {1}},
        {"p438", "OfxParamPropDefault", {0.5, 0.6}},
        {"p438", "OfxParamPropDefaultCoordinateSystem", {"OfxParamCoordinatesNormalised"}},
        {"p438", "OfxParamPropAnimates", {0}},
        {"p438", "OfxParamPropParent", {}},
        {"p458", "OfxParamPropEnabled", {0}},
        {"p400", "OfxParamPropSecret", {1}},
        {"p460", "OfxParamPropSecret", {1}},
        {"p2", "OfxParamPropEnabled", {1}},
        {"gSetup", "OfxParamPropGroupOpen", {0}},
    };
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, {});
    // Not const, because the loop reads with operator[], which adds an empty list for an absent
    // property. That is how p438, which has no parent, matches its empty row.
    auto& parameters = instance.effect.parameters;
    const GoldenCounts written = CountGoldenParams();
    // The page has no row in the golden list, so it is added to the count by hand.
    constexpr std::size_t PAGES = 1;
    EXPECT_EQ(parameters.size(), written.values + written.groups + PAGES);
    for (const auto& [name, property, values] : cases) {
        EXPECT_EQ(parameters.at(name).properties[property], values) << name << " " << property;
    }
}

TEST(OfxDescription, PutsEveryControlOnThePageAndEachInItsGroup) {
    const Host host(*OfxGetPlugin(0));
    const auto& parameters = host.Descriptor().parameters;
    const Values& page = parameters.at("pMain").properties.at("OfxParamPropPageChild");
    // Stops the test on a wrong count, before the first five and the last child are read.
    ASSERT_EQ(page.size(), CountGoldenParams().values);
    EXPECT_EQ(Values(page.begin(), page.begin() + 5), (Values{"p389", "p428", "p426", "p2", "p404"}));
    const GoldenParam& last = LastGoldenControl();
    EXPECT_EQ(page.back(), Value{last.id});
    for (const Value& child : page) {
        // A child that names no defined parameter makes at() throw, so a stale id on the page
        // fails here.
        const std::string& type = parameters.at(std::get<std::string>(child)).type;
        EXPECT_TRUE(type != "OfxParamTypeGroup" && type != "OfxParamTypePage") << std::get<std::string>(child);
    }
    EXPECT_EQ(parameters.at("p2").properties.at("OfxParamPropParent"), Values{"gSetup"});
    EXPECT_EQ(parameters.at(last.id).properties.at("OfxParamPropParent"), Values{last.group});
}

}  // namespace
}  // namespace kornavale::ofx_host
