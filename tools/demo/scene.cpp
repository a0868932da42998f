#include "demo/scene.h"

#include <thread>

#include "base/worker_pool.h"
#include "colour/gamuts.h"
#include "colour/working_space.h"
#include "demo/paint.h"

namespace kornavale::demo {
namespace {

// Places within a pixel, on a turned grid so that neither upright nor level edges show steps.
constexpr Place SAMPLES[] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};

// Dusk is dim, and a camera would open up for it.
constexpr float EXPOSURE_GAIN = 2;

Light PixelLight(int x, int y, float frameHeight) {
    Light sum = {};
    for (const Place sample : SAMPLES) {
        const Place place = {(x + sample.x) / frameHeight, (y + sample.y) / frameHeight};
        sum += Quay(place, Harbour(place));
    }
    return sum * (EXPOSURE_GAIN / std::size(SAMPLES));
}

}  // namespace

Picture DrawScene(FrameSize size) {
    const WorkingSpacePlan& acesCct = PlanWorkingSpace(WorkingSpace::AcesCct);
    Picture picture(size);
    StartWorkerPool(static_cast<int>(std::thread::hardware_concurrency()));
    ParallelFor(size.height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const Light light = PixelLight(x, y, static_cast<float>(size.height));
                const Rgb<float> code = DwgLinearToWsLog(Transform(KORNAVALE_M_REC709_TO_DWG, light), acesCct);
                picture.At(x, y) = {code.r, code.g, code.b, 1};
            }
        }
    });
    StopWorkerPool();
    return picture;
}

}  // namespace kornavale::demo
