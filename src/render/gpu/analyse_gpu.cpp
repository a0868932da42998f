/*
 * Runs the frame analyses on the host for a source that lies in device memory. The sampler first
 * reads back the rows that the proxy needs; AnalyzeFrame can then ask it for runs of single
 * pixels, or for a grid that a kernel computes on the device. Failures come back as false, or as
 * std::bad_alloc from the host allocations, and cost only the analysis: the tone curve box is
 * built in any case.
 */
#include "render/gpu/analyse_gpu.h"

#include <algorithm>
#include <new>

#include "analysis/frame_analyses.h"
#include "render/gpu/device_frames.h"
#include "render/gpu/render_gpu.h"

namespace kornavale {
namespace {

// Throws std::bad_alloc when host memory is short, which AnalyzeFrameGpu catches. The frame points
// into the heap block, so it stays valid when the copy is moved.
FrameCopy AllocateLike(const HostFrame& model) {
    FrameCopy copy = {std::unique_ptr<std::byte[]>(new std::byte[PackedBytes(model)])};
    copy.frame = PackedLike(model, copy.memory.get());
    return copy;
}

HostFrame RowOf(const HostFrame& frame, int y) { return PartOf(frame, {0, y, frame.size.width, y + 1}); }

// The analyses' row loops take no half floats.
FrameCopy Widened(const FrameCopy& halves) {
    // The half-float rowBytes left in the model does no harm, since PackedLike takes only its sign
    // and works out the length from the new format.
    HostFrame model = halves.frame;
    model.format = HostPixelFormat::BgraFloat;
    FrameCopy floats = AllocateLike(model);
    const auto* const first = reinterpret_cast<const std::uint16_t*>(halves.memory.get());
    // Both copies are packed and in the same row order, so a single run over all values converts
    // them without looking at rows.
    std::transform(first, first + HOST_CHANNELS * PixelCount(model.size), reinterpret_cast<float*>(floats.memory.get()),
                   HalfToFloat);
    return floats;
}

class DeviceFrameSampler final : public FrameSampler {
public:
    DeviceFrameSampler(const HostFrame& source, Launcher& launcher) : source_(source), launcher_(launcher) {}

    // Fetches the rows under the proxy: all at once, unless the frame is so large that it skips some.
    bool ReadBackProxy() {
        proxy_.rows = ProxyRowsOf(source_.size);
        std::vector<int> distinct = proxy_.rows;
        // Both unique, which drops only adjacent duplicates, and the binary search below need the
        // rows in ascending order.
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

        HostFrame model = source_;
        model.size.height = static_cast<int>(distinct.size());
        copy_ = AllocateLike(model);
        if (model.size == source_.size) {
            if (!CopyFrame(copy_.frame, source_, cudaMemcpyDeviceToHost)) return false;
        } else {
            for (int y = 0; y < model.size.height; ++y) {
                if (!CopyFrame(RowOf(copy_.frame, y), RowOf(source_, distinct[y]), cudaMemcpyDeviceToHost))
                    return false;
            }
            // The proxy's rows become indices into the shortened copy: with distinct rows 0, 3 and
            // 6, row 6 turns into 2.
            for (int& row : proxy_.rows)
                row = static_cast<int>(std::ranges::lower_bound(distinct, row) - distinct.begin());
        }
        // Widening replaces copy_ and frees the half floats, so the proxy may take its frame only
        // afterwards.
        if (source_.format == HostPixelFormat::BgraHalf) copy_ = Widened(copy_);
        proxy_.frame = copy_.frame;
        return true;
    }

    const ProxySource& Proxy() const override { return proxy_; }

    // One copy, which takes each pixel for a row.
    bool ReadPixels(int x, int y, int step, std::span<Rgb<float>> pixels) const override {
        const int count = static_cast<int>(pixels.size());
        HostFrame wanted = PartOf(source_, {x, y, x + 1, y + count});
        // The rectangle gives the height, and this stride makes its rows run along row y instead.
        // With a step of 4 and pixels of 16 bytes, rowBytes is 64 and row i is the pixel at x + 4
        // * i.
        wanted.rowBytes = std::ptrdiff_t{step} * PixelBytes(source_.format);
        const FrameCopy copy = ReadBackFrame(wanted);
        for (int i = 0; copy && i < count; ++i) pixels[i] = FetchHostPixel(copy.frame, 0, i);
        return static_cast<bool>(copy);
    }

    bool BuildAnalysisGrid(const PixelSettings& settings, AnalysisGrid& grid) const override {
        const DeviceBuffer cells(sizeof grid, AllocationKind::Plain);
        if (!cells) return false;
        // The kernel follows none of the record's pointers.
        launcher_.Launch(KornavaleCastCellsKernel, LaunchGridFor({GRID_COLUMNS, GRID_ROWS}), {settings}, source_,
                         cells.Data<Rgb<float>>());
        // The copy to the host is made only if Finish succeeds, so a failed launch leaves the grid
        // as it was.
        return launcher_.Finish() && Succeeded(cudaMemcpy(&grid, cells.Data(), sizeof grid, cudaMemcpyDeviceToHost));
    }

private:
    const HostFrame source_;
    Launcher& launcher_;
    // The proxy's frame points into this memory, which therefore has to stay for as long as the
    // proxy is read.
    FrameCopy copy_;
    ProxySource proxy_;
};

}  // namespace

void AnalyzeFrameGpu(RenderSettings& settings, Launcher& launcher) {
    try {
        DeviceFrameSampler sampler(settings.source, launcher);
        if (NeedsFrameAnalysis(settings) && sampler.ReadBackProxy()) AnalyzeFrame(settings, sampler);
    } catch (const std::bad_alloc&) {
    }
    // Outside the try block, so it also runs when no analysis was needed or memory ran out
    // halfway.
    BuildToneCurveBox(settings);
}

}  // namespace kornavale
