#pragma once

#include "pictures/picture.h"

namespace kornavale::demo {

// The Camera Input that the scene is encoded for: ACEScct, which holds the lamps and the sun unclipped.
inline constexpr char SCENE_CAMERA[] = "p428=2";

inline constexpr FrameSize SCENE_SIZE = {1920, 1080};

// A harbour at dusk, with lamps for halation, smooth sky for grain, skin tones, patches and fine detail.
Picture DrawScene(FrameSize size);

}  // namespace kornavale::demo
