#include "render/cpu/render_cpu.h"

#include <algorithm>
#include <new>

#include "base/lane_width.h"
#include "base/worker_pool.h"
#include "chain/plan_overlays.h"
#include "platform/planes.h"
#include "render/cpu/passes.h"

namespace kornavale {
namespace {

// The tiles that touch an area of the frame.
class TileGrid {
public:
    TileGrid(FrameSize frame, Rect area) : frame_(frame) {
        const int columns = DivideRoundingUp(frame.width, LARGEST_TILE.width);
        tile_ = {RoundUpToMultiple(DivideRoundingUp(frame.width, columns), WIDEST_DOUBLE_LANES), LARGEST_TILE.height};
        if (area.IsEmpty()) return;
        cells_ = {area.left / tile_.width, area.top / tile_.height, DivideRoundingUp(area.right, tile_.width),
                  DivideRoundingUp(area.bottom, tile_.height)};
    }

    int Count() const { return cells_.Width() * cells_.Height(); }

    Rect operator[](int index) const {
        const int left = (cells_.left + index % cells_.Width()) * tile_.width;
        const int top = (cells_.top + index / cells_.Width()) * tile_.height;
        return Intersection({left, top, left + tile_.width, top + tile_.height}, WholeFrame(frame_));
    }

private:
    FrameSize frame_;
    FrameSize tile_;
    Rect cells_;
};

// The whole-frame planes that carry the picture from one sweep to the next.
struct FramePlanes {
    Planes published[2];  // a sweep reads one while it writes the other
    Planes preNegative;   // only when a sweep ends between negative and print
};

// What each thread works in. When there is not enough of it for every worker, fewer of them share the tiles.
class TileMemory {
public:
    // Without a frame's pre-negative plane, each tile keeps its own.
    TileMemory(int slots, const std::vector<Sweep>& sweeps, bool ownPreNegative) : ownPreNegative_(ownPreNegative) {
        for (const Sweep& sweep : sweeps) {
            for (const auto& pass : sweep) scratchFloats_ = std::max(scratchFloats_, pass->ScratchFloats());
        }
        scratchFloats_ = RoundUpToMultiple<std::size_t>(scratchFloats_, WIDEST_LANE_COUNT);
        slots_ = slots;
        while (slots_ > 0 && !AllocateForSlots()) slots_ /= 2;
    }

    explicit operator bool() const { return slots_ > 0; }
    int Slots() const { return slots_; }

    Tile TileAt(Rect rect, int slot) const {
        const Rect own = WholeFrame({rect.Width(), rect.Height()});
        const int first = slot * PlanesPerSlot();
        return {.rect = rect,
                .picture = pictures_.Image(first).Part(own),
                .preNegative = ownPreNegative_ ? pictures_.Image(first + PICTURE_PLANES).Part(own) : ImageView{},
                .scratch = &scratch_[slot * scratchFloats_]};
    }

private:
    static constexpr int PICTURE_PLANES = 3;

    int PlanesPerSlot() const { return (ownPreNegative_ ? 2 : 1) * PICTURE_PLANES; }

    bool AllocateForSlots() {
        // A try that failed half way holds nothing while the next one asks.
        pictures_ = {};
        scratch_ = {};
        pictures_ = Planes(LARGEST_TILE, slots_ * PlanesPerSlot());
        // Most passes use only the start of their share, and pages never touched cost nothing.
        scratch_ = AllocatePlaneMemory(scratchFloats_ * slots_, PageUse::Start);
        return pictures_ && scratch_;
    }

    bool ownPreNegative_;
    int slots_ = 0;
    Planes pictures_;
    std::size_t scratchFloats_ = 0;
    PlaneMemory scratch_;
};

void RunSweeps(const std::vector<Sweep>& sweeps, const FramePlanes& planes, const TileMemory& memory,
               RenderSettings& settings, Rect wanted) {
    for (std::size_t index = 0; index < sweeps.size(); ++index) {
        TilePass* const nextReader = index + 1 < sweeps.size() ? sweeps[index + 1].front().get() : nullptr;
        if (!nextReader) PlanOverlays(settings);  // no sooner, since the denoise has its say
        const TileGrid grid(settings.frame, nextReader ? WholeFrame(settings.frame) : wanted);
        ParallelForEach(grid.Count(), memory.Slots(), [&](int cell, int slot) {
            Tile tile = memory.TileAt(grid[cell], slot);
            tile.published = planes.published[(index + 1) % 2].Image();
            if (planes.preNegative) tile.preNegative = planes.preNegative.Image().Part(tile.rect);
            for (const auto& pass : sweeps[index]) pass->Apply(tile);
            if (nextReader) nextReader->Publish(tile, planes.published[index % 2].Image());
        });
        if (nextReader) nextReader->Prepare();
    }
}

bool SweepEndsInDensities(const std::vector<Pass>& plan) {
    return std::any_of(std::ranges::find(plan, Pass::Negative), std::ranges::find(plan, Pass::Print), ReadsNeighbours);
}

// Everything is allocated before the first pixel is written, and what the render needs before what only helps it.
Status Render(RenderSettings& settings, const OutputTarget& target) try {
    const FrameSize frame = settings.frame;
    if (frame.IsEmpty()) return Status::Ok;
    std::vector<Pass> plan = PlanPasses(settings, WantedRoute(settings));

    FramePlanes planes;
    for (int i = 0; i < 2 && i < std::ranges::count_if(plan, ReadsNeighbours); ++i) {
        planes.published[i] = Planes(frame, 3);
        if (!planes.published[i]) return Status::OutOfMemory;
    }
    if (SweepEndsInDensities(plan)) {
        planes.preNegative = Planes(frame, 3);
        if (!planes.preNegative) plan = PlanPasses(settings, FilmRoute::FilmPath);
    }
    const std::vector<Sweep> sweeps =
        AtLaneWidth([&]<int Width>() { return MakeSweeps<Width>(settings, plan, target); });
    const TileMemory memory(std::min(WorkerCount(), TileGrid(frame, WholeFrame(frame)).Count()), sweeps,
                            !planes.preNegative);
    if (!memory) return Status::OutOfMemory;

    RunSweeps(sweeps, planes, memory, settings, target.rect);
    return Status::Ok;
} catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
}

}  // namespace

Status RenderFrameCpu(RenderSettings& settings, const HostFrame& output, Rect rect) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const Rect shown = Intersection({left, top, left + rect.Width(), top + rect.Height()}, WholeFrame(settings.frame));
    return Render(settings, {output, shown});
}

Status RenderFullFrameCpu(RenderSettings& settings, const HostFrame& output) {
    return RenderFrameCpu(settings, output, WholeFrame(settings.frame));
}

}  // namespace kornavale
