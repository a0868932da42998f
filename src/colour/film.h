// Negative and print together: the curves that the stock develops to, and how they are timed and printed.
#pragma once

#include "colour/negative.h"
#include "colour/print_curves.h"

namespace kornavale {

class HostParamArray;
struct StockParams;

// What one printer point takes from the negative's density.
inline constexpr float DENSITY_PER_PRINTER_POINT = 0.025f;
// The density of clear print film, which is shown as light 1.
inline constexpr float PRINT_BASE_DENSITY = 0.09482f;

struct FilmParams {
    float printStrength = 0;  // 0 with "Film Look" off
    float highlightPrintStrength = 0;
    Rgb<float> printerLights = {};  // in density
    Rgb<float> holdOffsets = {};    // the timing that prints mid grey as mid grey
    Rgb<NegativeCurve> curves = {};

    // Otherwise neither negative nor print acts.
    constexpr bool PrintIsLive() const { return printStrength > 0; }
};

FilmParams SetupFilmRecord(const HostParamArray& params, const StockParams& stock, const WorkingSpacePlan& ws);

// A print curve as one straight line for each of its segments.
struct PrintCurve {
    LookupTable<PRINT_CURVE_SEGMENTS> slopes;
    LookupTable<PRINT_CURVE_SEGMENTS> offsets;
};

constexpr PrintCurve MakePrintCurve(const PrintCurvePoints& densities) {
    PrintCurve curve = {};
    for (int i = 0; i < PRINT_CURVE_SEGMENTS; ++i) {
        const double slope = (double{densities[i + 1]} - densities[i]) / (double{PF_SLUT_X[i + 1]} - PF_SLUT_X[i]);
        curve.slopes[i] = static_cast<float>(slope);
        curve.offsets[i] = static_cast<float>(densities[i] - slope * PF_SLUT_X[i]);
    }
    return curve;
}

KORNAVALE_TABLE Rgb<PrintCurve> PRINT_CURVES = {MakePrintCurve(PF_SLUT_Y_R), MakePrintCurve(PF_SLUT_Y_G),
                                                MakePrintCurve(PF_SLUT_Y_B)};
inline constexpr float DENSEST_PRINTED_NEGATIVE = PF_SLUT_X.back();

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL F PrintTransmittance(F negativeDensity, const PrintCurve& curve) {
    const F density = Clamp(negativeDensity, 0.0f, DENSEST_PRINTED_NEGATIVE);
    const IntOf<F> segment =
        Min(Truncate(density * (PRINT_CURVE_SEGMENTS / DENSEST_PRINTED_NEGATIVE)), PRINT_CURVE_SEGMENTS - 1);
    return Exp10(PRINT_BASE_DENSITY - (Lookup(curve.slopes, segment) * density + Lookup(curve.offsets, segment)));
}

// Prints a negative, and mixes the print with the pixel that exposed it.
template <class F>
KORNAVALE_PIXEL Rgb<F> PrintStockPixel(const Rgb<F>& exposure, const Rgb<F>& densities, const FilmParams& film,
                                       const WorkingSpacePlan& ws) {
    const Rgb<F> timed = densities - (film.holdOffsets + film.printerLights);
    const auto transmit = [](F density, const PrintCurve& curve) { return PrintTransmittance(density, curve); };
    const Rgb<F> print = DwgLinearToWsLog(PerChannel(transmit, timed, PRINT_CURVES), ws);
    if (film.highlightPrintStrength <= 0) return Mix(exposure, print, film.printStrength);

    const auto strengthAt = [&](F density) {
        constexpr float HIGHLIGHTS_BEGIN = 1.49641f, HIGHLIGHTS_SPAN = 0.3612f;
        const F highlight = Smoothstep((density - HIGHLIGHTS_BEGIN) * (1 / HIGHLIGHTS_SPAN));
        return Mix(film.printStrength, 1.0f, film.highlightPrintStrength * highlight);
    };
    return Mix(exposure, print, PerChannel(strengthAt, timed));
}

template <class F>
KORNAVALE_PIXEL Rgb<F> NegativeAndPrintPixel(const Rgb<F>& pixel, const FilmParams& film, const WorkingSpacePlan& ws) {
    if (!film.PrintIsLive()) return pixel;
    return PrintStockPixel(pixel, NegativeDensityPixel(pixel, film.curves, ws), film, ws);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
