/*
 * Exercises the one-place request that connects an export command with a later render: arming
 * replaces what was there, and taking it empties the place.
 */
#include "files/still_request.h"

#include <gtest/gtest.h>

#include <thread>

namespace kornavale {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t LOOK = 77;

TEST(StillExportRequest, WaitsForItsLookAndFrame) {
    StillExportRequest request;
    request.Arm({.path = "replaced", .fingerprint = LOOK, .frame = 41});
    request.Arm({.path = "wanted", .fingerprint = LOOK, .frame = 42});
    EXPECT_FALSE(request.Take({LOOK, 41}));
    EXPECT_FALSE(request.Take({LOOK + 1, 42}));
    // Wants only looks, so the request is still there for Take, and the two mismatched calls
    // before it removed nothing.
    EXPECT_TRUE(request.Wants({LOOK, 42}));
    EXPECT_TRUE(request.IsPending());
    EXPECT_EQ(request.Take({LOOK, 42}).value().path, "wanted");
    EXPECT_FALSE(request.IsPending());
}

TEST(StillExportRequest, LastsTwoMinutes) {
    StillExportRequest request;
    const Tick start = CurrentTick();
    request.Arm({.fingerprint = LOOK}, start);
    // A request armed without a frame matches any frame, even -3.
    EXPECT_TRUE(request.Wants({LOOK, -3}, start + 120s));
    EXPECT_FALSE(request.Take({LOOK, -3}, start + 120s + 1ms));
    // The late Take also cleared the expired request.
    EXPECT_FALSE(request.IsPending());
}

TEST(StillExportRequest, GoesToOneRenderOfMany) {
    StillExportRequest request;
    request.Arm({.fingerprint = LOOK});
    std::atomic<int> takers = 0;
    std::vector<std::thread> renders;
    for (int frame = 0; frame < 8; ++frame) {
        // All eight renders match, so Take has to test and clear in one step, or two threads could
        // both win.
        renders.emplace_back([&, frame] { takers += request.Take({LOOK, frame}).has_value(); });
    }
    for (std::thread& render : renders) render.join();
    EXPECT_EQ(takers, 1);
}

}  // namespace
}  // namespace kornavale
