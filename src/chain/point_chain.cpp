/*
 * Takes one pixel through decode and balance, the look, then either the negative's densities and
 * the print or the plain second segment, and last dirt, fade and the finish. The source goes along
 * to the finish unchanged.
 */
#include "chain/point_chain.h"

#include "chain/film_segments.h"
#include "chain/output_stage.h"

namespace kornavale {

Rgb<float> PointChainPixel(const PixelSettings& settings, const Rgb<float>& source, int x, int y) {
    if (settings.bypass) return source;
    Rgb<float> pixel = DecodeBalancePixel(settings, source);
    if (settings.show.preFilmDiag) return FinishPixel(settings, pixel, source, x, y, FrameMasterStrength(settings));
    pixel = LookSegmentPixel(settings, pixel, x, y);
    const bool inDensity = settings.film.PrintIsLive() && settings.HasTextureOnNegative();
    if (inDensity) {
        const Rgb<float> densities = NegativeDensityPixel(pixel, settings.film.curves, settings.ws);
        pixel = PrintSegmentPixel(settings, pixel, TextureInDensityPixel(settings, pixel, densities, x, y), x, y);
    } else {
        pixel = SecondSegmentPixel(settings, pixel, x, y);
    }
    // With dirtOnNegative and a live print, only dark specks are left to draw here; without a live
    // print, both kinds are.
    pixel = DirtAndFadePixel(settings, pixel, x, y, settings.SpecksOnPrint(inDensity));
    return FinishPixel(settings, pixel, source, x, y, FrameMasterStrength(settings));
}

}  // namespace kornavale
