#include "settings/frame_varying.h"

#include <algorithm>

namespace kornavale {
namespace {

using enum Param;

// A stage that draws by lot afresh for each frame number, or moves with it, while it is on and its amount is not 0.
struct MovingStage {
    Param on;
    Param moves;  // `on` again for a stage that always moves
    Param amount;
};

// Dye clouds are drawn from the grain's seed.
constexpr MovingStage MOVING_STAGES[] = {
    {Grain, AnimateGrain, GrainAmount},  {DyeCloud, AnimateGrain, DyeCloudAmount},
    {Dirt, AnimateDirt, DirtStrength},   {Flicker, AnimateFlicker, FlickerAmount},
    {GateWeave, GateWeave, WeaveAmount},
};

bool Moves(const HostParamArray& params, const MovingStage& stage) {
    return params.Checked(stage.on) && params.Checked(stage.moves) && params.Slider(stage.amount) != 0;
}

}  // namespace

bool LookVariesByFrame(const HostParamArray& params) {
    return std::ranges::any_of(MOVING_STAGES, [&](const MovingStage& stage) { return Moves(params, stage); });
}

std::vector<Param> FrameVaryingControls() {
    std::vector<Param> controls;
    for (const MovingStage& stage : MOVING_STAGES) {
        for (const Param param : {stage.on, stage.moves, stage.amount}) {
            if (!IsAmong(param, controls)) controls.push_back(param);
        }
    }
    return controls;
}

}  // namespace kornavale
