/*
 * Builds the FilmParams that NegativeAndPrintPixel runs on. SetupFilmRecord develops a curve for
 * each channel from the stock's figures and the push or pull. If mid grey is to be held, it then
 * sends grey through those same curves and measures how far it lands from the negative density
 * that prints as mid grey, so the curves must be final before the offsets are taken.
 */
#include "colour/film.h"

#include <algorithm>

#include "colour/stock.h"
#include "params/host_param_array.h"

namespace kornavale {
namespace {

// How far a stock's figures bend the neutral curve at full strength.
constexpr float GAMMA_PER_STOCK_GAMMA = 0.6f;
constexpr float TOE_WIDTH_PER_SOFTNESS = 0.96f;
constexpr float TOE_STOPS_PER_SOFTNESS = 0.25f;
constexpr float TOE_STOPS_PER_SHADOW_DENSITY = -14.21291f;
constexpr float SHOULDER_WIDTH_PER_ROLLOFF = 0.64f;
constexpr float SHOULDER_STOPS_PER_ROLLOFF = -5.75f;

constexpr float GAMMA_PER_STOP_PUSHED = 0.151f;
constexpr float GAMMA_PER_STOP_PULLED = 0.132f;

NegativeCurve DevelopLayer(const StockParams& stock, int channel, float pushStops) {
    const float toe = std::max(0.0f, stock.toe[channel]) * stock.strength;
    const float shoulder = std::max(0.0f, stock.shoulder[channel]) * stock.strength;
    const float gamma = (stock.baseGamma + stock.gammaOffset[channel]) * GAMMA_PER_STOCK_GAMMA * stock.strength;
    const float development = 1 + pushStops * (pushStops > 0 ? GAMMA_PER_STOP_PUSHED : GAMMA_PER_STOP_PULLED);
    // Development multiplies the whole gamma, not just the stock's part: a stock gain of 0.06
    // pushed one stop gives 1.06 * 1.151 - 1, about 0.22. At stock strength 0 a push still acts.
    const NegativeCurveDeltas deltas = {
        .gamma = (1 + gamma) * development - 1,
        .toeWidth = toe * TOE_WIDTH_PER_SOFTNESS,
        .toeOffset = toe * TOE_STOPS_PER_SOFTNESS + stock.shadowDensity * stock.strength * TOE_STOPS_PER_SHADOW_DENSITY,
        .shoulderWidth = shoulder * SHOULDER_WIDTH_PER_ROLLOFF,
        .shoulderOffset = shoulder * SHOULDER_STOPS_PER_ROLLOFF,
    };
    NegativeCurve curve = MakeNegativeCurve(deltas);
    // More gamma turns the curve about mid grey.
    curve.densityOffset = -NegativeCurveNeutral(0.0f) * deltas.gamma;
    return curve;
}

// Runs PrintTransmittance backwards: its light is 10^(base - density), so the density sought is
// the base less log10 of the light.
float NegativeDensityThatPrintsMidGray(const PrintCurvePoints& printDensities) {
    const float target = PRINT_BASE_DENSITY - std::log10(MID_GRAY_LIGHT);
    // Print density has to fall along the table and reach the target, for nothing else ends the
    // search. In a segment from 1.0 to 0.8, a target of 0.85 gives a share of 0.75.
    int end = 1;
    while (printDensities[end] > target) ++end;
    const float share = (target - printDensities[end - 1]) / (printDensities[end] - printDensities[end - 1]);
    return Mix(PF_SLUT_X[end - 1], PF_SLUT_X[end], share);
}

// PrintStockPixel subtracts this from the densities, which puts grey right on the density that
// prints as mid grey. Printer lights are subtracted as well, so they still shift it.
Rgb<float> HoldMidGray(const Rgb<float>& grayAtNegative, const Rgb<NegativeCurve>& curves, const WorkingSpacePlan& ws) {
    return NegativeDensityPixel(grayAtNegative, curves, ws) -
           PerChannel(NegativeDensityThatPrintsMidGray, Rgb<PrintCurvePoints>{PF_SLUT_Y_R, PF_SLUT_Y_G, PF_SLUT_Y_B});
}

}  // namespace

FilmParams SetupFilmRecord(const HostParamArray& params, const StockParams& stock, const WorkingSpacePlan& ws) {
    const bool filmLookOn = params.Checked(Param::FilmLook);
    const Rgb<float> points = {params.Slider(Param::LightRed), params.Slider(Param::LightGreen),
                               params.Slider(Param::LightBlue)};
    FilmParams film = {
        .printStrength = filmLookOn ? params.Percent(Param::PrintStrength) : 0,
        .highlightPrintStrength = params.Percent(Param::HighlightPrintStrength),
        .printerLights = points * DENSITY_PER_PRINTER_POINT,
    };
    for (int channel = 0; channel < 3; ++channel) {
        film.curves[channel] = DevelopLayer(stock, channel, params.Slider(Param::PushPull));
    }
    if (params.Checked(Param::HoldMidGray)) {
        const Rgb<float> gray = Grey(WsLinearToLog(MID_GRAY_LIGHT, ws));
        film.holdOffsets = HoldMidGray(filmLookOn ? StockColorPixel(gray, stock, ws) : gray, film.curves, ws);
    }
    return film;
}

}  // namespace kornavale
