/*
 * Tests the overlay's replies to the pen and its writes to the host without a GL context. An
 * Overlay stands for one viewer of an Instance: pen calls go in, and parameter values, undo events
 * and redraw requests are read back from the instance and the interact. A drag lasts from a press
 * that is taken until the pen lifts or the overlay is destroyed, and belongs to the viewer where
 * it began.
 */
#include "ofx_host/overlay.h"

#include <gtest/gtest.h>

#include <optional>

namespace kornavale::ofx_host {
namespace {

using Events = std::vector<std::string>;

// Ok tells the host that the overlay used the event. ReplyDefault leaves it to the host.
constexpr OfxStatus TAKEN = OfxStatus::Ok;
constexpr OfxStatus LEFT = OfxStatus::ReplyDefault;

TEST(OfxOverlay, IsOfferedOnlyToAHostThatCanShowIt) {
    const auto isOffered = [](HostOptions options) {
        const Host host(*OfxGetPlugin(0), std::move(options));
        return host.Descriptor().properties.contains("OfxImageEffectPluginPropOverlayInteractV1");
    };
    EXPECT_TRUE(isOffered({}));
    EXPECT_FALSE(isOffered({.supportsOverlays = false}));
    EXPECT_FALSE(isOffered({.withheldSuites = {"OfxInteractSuite"}}));
}

TEST(OfxOverlay, DragsTheSamplePointInOneUndoStep) {
    const Host host(*OfxGetPlugin(0));
    Instance instance(host, Shot().Read("p437=0 p438=100,200"));
    Overlay overlay(instance), otherViewer(instance);
    EXPECT_EQ(overlay.interact.properties["OfxInteractPropSlaveToParam"],
              (Values{"p438", "p437", "p456", "p457", "p426"}));
    overlay.pixelScale = 2;
    // A press right on the point is left alone while p437 is 0.
    EXPECT_EQ(overlay.PenDown({100, 200}), LEFT);
    EXPECT_EQ(overlay.Draw(), LEFT);

    instance.Set("p437=1");
    // At scale 2 the pen may be 22 units off on each axis. 23 across misses, while 22 across and
    // 22 down still hits the corner.
    EXPECT_EQ(overlay.PenDown({123, 200}), LEFT);
    EXPECT_EQ(overlay.PenDown({122, 178}), TAKEN);
    EXPECT_EQ(overlay.PenMotion({640, 50}), TAKEN);
    EXPECT_EQ(otherViewer.PenMotion({1, 1}), LEFT);
    EXPECT_EQ(otherViewer.PenUp({1, 1}), LEFT);
    EXPECT_EQ(overlay.PenUp({640, 50}), TAKEN);
    EXPECT_EQ(overlay.PenMotion({1, 1}), LEFT);

    EXPECT_EQ(instance.Get(Param::SamplePoint, 0), 640);
    EXPECT_EQ(instance.Get(Param::SamplePoint, 1), 50);
    // The begin, two events between, and the end: lifting the pen where it last moved adds no
    // further change.
    ASSERT_EQ(instance.events.size(), 4u);
    EXPECT_EQ(instance.events.front(), "begin Kornavale Sample Point");
    EXPECT_EQ(instance.events.back(), "end");
    // As many redraws as pen calls taken: the press, the move and the lift.
    EXPECT_EQ(overlay.interact.redraws, 3);
}

TEST(OfxOverlay, WritesFractionsWhereTheHostWantsThemAndNeverLeavesAnUndoStepOpen) {
    const Host host(*OfxGetPlugin(0), {.name = "DaVinciResolve"});
    Instance instance(host, Shot().Read("p437=1 p438=0.25,0.5"));
    // The region is 400 x 200, so the fractions 0.25 and 0.5 put the point at (200, 150), where
    // the pen lands.
    instance.region = {100, 50, 500, 250};
    {
        Overlay overlay(instance);
        EXPECT_EQ(overlay.PenDown({200, 150}), TAKEN);
        // A second press without a lift must close the open undo step before it begins another,
        // hence the end at index 2. Leaving the scope in mid-drag closes the second.
        EXPECT_EQ(overlay.PenDown({200, 150}), TAKEN);
        overlay.PenMotion({500, 250});
    }
    EXPECT_EQ(instance.Get(Param::SamplePoint, 0), 1);
    EXPECT_EQ(instance.Get(Param::SamplePoint, 1), 1);
    EXPECT_EQ(std::ranges::count(instance.events, "end"), 2);
    EXPECT_EQ(instance.events.at(2), "end");
}

TEST(OfxOverlay, OffersTheWheelOnlyWhereTheRenderDrawsItsBox) {
    const Host host(*OfxGetPlugin(0));
    // Both are 600 x 400 in the viewer, where the box lies from (318, 2) to (598, 159) and its disc's centre near
    // (458, 80). At half scale the render's 300 pixels are too narrow for a vectorscope's reading.
    for (const auto& [words, status] : {std::pair{"size=600x400", TAKEN}, std::pair{"size=300x200 scale=0.5", LEFT}}) {
        Instance instance(host, Shot().Read(words).Read("p7=1 p461=4"));
        Overlay overlay(instance);
        EXPECT_EQ(overlay.PenDown({458, 80}), status) << words;
        // A wheel that takes no pen must not be drawn either.
        if (status == LEFT) {
            EXPECT_EQ(overlay.Draw(), LEFT) << words;
        }
    }
}

}  // namespace
}  // namespace kornavale::ofx_host
