// How the analyses read a frame, wherever its pixels are. They look at a proxy of it, always 1920 samples wide and at
// most twice as tall, so that their cost grows neither with its size nor with its shape.
#pragma once

#include <span>
#include <vector>

#include "analysis/analysis_grid.h"

namespace kornavale {

inline constexpr int PROXY_WIDTH = 1920;
inline constexpr int TALLEST_PROXY = 2 * PROXY_WIDTH;

// The frame's row under each row of the proxy, and likewise its columns. A frame thinner than half its height has a
// proxy of at most one row for each of its own.
std::vector<int> ProxyRowsOf(FrameSize frame);
int ProxyColumn(int index, int frameWidth);

// Host memory that holds at least the rows under the proxy, in full width and in a format that the CPU renders.
struct ProxySource {
    HostFrame frame;
    GateWeavePlan weave;
    std::vector<int> rows;  // for each row of the proxy, its row in `frame`
};

class FrameSampler {
public:
    virtual ~FrameSampler() = default;

    virtual const ProxySource& Proxy() const = 0;
    // Every `step`th pixel from (x, y) rightwards, all inside the frame. This and the next are false on a failure.
    virtual bool ReadPixels(int x, int y, int step, std::span<Rgb<float>> pixels) const = 0;
    virtual bool BuildAnalysisGrid(const PixelSettings& settings, AnalysisGrid& grid) const = 0;
};

// A frame in host memory, as it lies in the gate.
class HostFrameSampler final : public FrameSampler {
public:
    HostFrameSampler(const HostFrame& frame, const GateWeavePlan& weave)
        : proxy_{frame, weave, ProxyRowsOf(frame.size)} {}

    const ProxySource& Proxy() const override { return proxy_; }
    bool ReadPixels(int x, int y, int step, std::span<Rgb<float>> pixels) const override;
    bool BuildAnalysisGrid(const PixelSettings& settings, AnalysisGrid& grid) const override;

private:
    ProxySource proxy_;
};

}  // namespace kornavale
