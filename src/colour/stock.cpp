/*
 * Copies the chosen stock's row and lays the user's trims over it, so that later steps read one
 * finished set of values.
 */
#include "colour/stock.h"

#include <algorithm>

#include "params/host_param_array.h"

namespace kornavale {

StockParams ReadStock(const HostParamArray& params) {
    // A trim of 10 adds 0.01 of density.
    constexpr float TRIM_STEPS_PER_DENSITY = 1000;
    const auto trims = [&](Param red, Param green, Param blue) {
        return Rgb<float>{params.Percent(red), params.Percent(green), params.Percent(blue)};
    };

    // The row fills the base part; toe, shoulder and strength start at their defaults.
    StockParams stock = {NEGATIVE_STOCKS[params.Index(Param::Stock)], params.Choice<Stock>(Param::Stock)};
    stock.shadowDensity += params.Slider(Param::ShadowDensityTrim) / TRIM_STEPS_PER_DENSITY;
    // Must come before the shoulder is set, which builds on the trimmed value.
    stock.highlightRolloff = std::max(0.0f, stock.highlightRolloff + params.Slider(Param::HighlightRolloffTrim));
    stock.saturation = std::max(0.0f, stock.saturation + params.Slider(Param::SaturationTrim));
    stock.toe = stock.toeSoftness + trims(Param::RedShadowTrim, Param::GreenShadowTrim, Param::BlueShadowTrim);
    stock.shoulder =
        stock.highlightRolloff + trims(Param::RedHighlightTrim, Param::GreenHighlightTrim, Param::BlueHighlightTrim);
    stock.strength = params.Checked(Param::FilmLook) ? params.Percent(Param::StockStrength) : 0;
    return stock;
}

}  // namespace kornavale
