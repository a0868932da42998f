/*
 * Times a render by wall clock and by processor time, and gives the run that is middling by wall
 * clock.
 */
#include "ofx_host/timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace kornavale::ofx_host {
namespace {

constexpr std::size_t MOST_RENDERS = 7;
constexpr double ENOUGH_MILLISECONDS = 1500;

FrameCost TimeRender(const std::function<bool()>& render) {
    const std::clock_t processorStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    if (!render()) throw std::runtime_error("the render failed");
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), 1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC};
}

}  // namespace

FrameCost TimeRenders(const std::function<bool()>& render) {
    TimeRender(render);
    std::vector<FrameCost> costs;
    // The budget is checked before each render, so at least one is kept and the index below is
    // valid. A render of 100 ms runs seven times, one of 2000 ms once.
    for (double spent = 0; costs.size() < MOST_RENDERS && spent < ENOUGH_MILLISECONDS;) {
        spent += costs.emplace_back(TimeRender(render)).milliseconds;
    }
    std::ranges::sort(costs, {}, &FrameCost::milliseconds);
    // With an even count this is the slower of the middle two: index 2 of 4.
    return costs[costs.size() / 2];
}

FrameCost TimeRenders(Instance& instance, Picture& output) {
    return TimeRenders([&] { return instance.Render(output) == OfxStatus::Ok; });
}

}  // namespace kornavale::ofx_host
