// Archival fade: the finished print loses dye over the years, and its base yellows.
#pragma once

#include "colour/working_space.h"

namespace kornavale {

class HostParamArray;

enum class FadeModel { Physical, Classic };

struct FadeParams {
    bool active = false;
    FadeModel model = FadeModel::Physical;
    Rgb<float> dyeLoss = {};  // of cyan, magenta and yellow, which hold back red, green and blue
    Rgb<float> baseTransmission = {1, 1, 1};
    float strength = 0;      // the physical model's mix; the classic model ages less in its place
    float desaturation = 0;  // classic
};

FadeParams SetupFade(const HostParamArray& params);

KORNAVALE_PIXEL_BEGIN

// Less dye is less density: each channel's curve below white flattens.
template <class F>
KORNAVALE_PIXEL Rgb<F> PhysicalFade(const Rgb<F>& light, const FadeParams& fade) {
    const auto thin = [](F level, float loss) {
        return Select(level > 0.0f && level < 1.0f, Pow(level, 1 - loss), level);
    };
    return Mix(light, PerChannel(thin, light, fade.dyeLoss) * fade.baseTransmission, fade.strength);
}

// Lifts each channel where its dye is gone, and casts the highlights towards the dye that lasts best.
template <class F>
KORNAVALE_PIXEL Rgb<F> ClassicFade(const Rgb<F>& light, const FadeParams& fade) {
    constexpr float SHADOW_LIFT = 0.35f, RED_CAST = 0.08f, GREEN_CAST = -0.04f, BLUE_CAST = 0.05f;
    const Rgb<float>& loss = fade.dyeLoss;
    const Rgb<float> cast = {Max(loss.r - loss.g, 0.0f) * RED_CAST, loss.g * GREEN_CAST,
                             Max(loss.b - loss.g, 0.0f) * BLUE_CAST};
    const Rgb<F> belowWhite = Min(light, 1.0f);
    const Rgb<F> dye = PerChannel([](F level) { return Sqrt(1.0f - level) * (1.0f - level); }, belowWhite);
    const Rgb<F> lifted = light + dye * (loss * SHADOW_LIFT);
    const Rgb<F> stained = lifted * (1.0f + cast * Square(Luma(belowWhite))) * fade.baseTransmission;
    return Mix(stained, Luma(stained), fade.desaturation);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> FadePixel(const Rgb<F>& pixel, const FadeParams& fade, const WorkingSpacePlan& ws) {
    if (!fade.active) return pixel;
    const Rgb<F> light = DecodeLight(pixel, ws);
    return EncodeLight(fade.model == FadeModel::Physical ? PhysicalFade(light, fade) : ClassicFade(light, fade), ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
