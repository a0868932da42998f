/*
 * Turns the switches in the settings into an ordered list of passes. WantedRoute picks the film or
 * the density path, PicturePasses lists the passes for that route, and PlanPasses cuts the list
 * short where a module's map is to be shown. NeedsSpatialStages asks the same plan whether
 * point-by-point work would do, so the two cannot disagree.
 */
#include "render/pass_plan.h"

#include <algorithm>

namespace kornavale {
namespace {

// The order of the calls is the order of rendering. On the film path with halation and a live
// print, the list is FirstSegment, Halation, SecondSegment.
std::vector<Pass> PicturePasses(const PixelSettings& settings, FilmRoute route) {
    std::vector<Pass> passes = {Pass::FirstSegment};
    const auto addIf = [&](bool wanted, Pass pass) {
        if (wanted) passes.push_back(pass);
    };
    // The plan is valid only while its switch is on, so the switch is tested first.
    const bool hasDyeClouds = settings.dyeCloudOn && settings.dyeClouds.acts;
    // The denoise splits the first segment: the look, otherwise part of it, then needs a pass of
    // its own.
    addIf(settings.denoiseOn, Pass::Denoise);
    addIf(settings.denoiseOn, Pass::LookSegment);
    addIf(settings.mtfOn, Pass::Sharpness);
    addIf(settings.halationOn, Pass::Halation);
    addIf(settings.adjacencyOn && route == FilmRoute::FilmPath, Pass::Adjacency);
    addIf(settings.diffusionOn, Pass::Diffusion);
    if (route == FilmRoute::FilmPath) {
        addIf(hasDyeClouds, Pass::DyeClouds);
        addIf(settings.grainOn || settings.film.PrintIsLive(), Pass::SecondSegment);
    } else {
        // Negative and Print are unconditional here, because the passes between them work on
        // densities and the picture has to be turned back.
        passes.push_back(Pass::Negative);
        addIf(settings.adjacencyOn, Pass::AdjacencyInDensity);
        addIf(hasDyeClouds, Pass::DyeCloudsInDensity);
        addIf(settings.HasTextureOnNegative(), Pass::TextureInDensity);
        addIf(settings.printSoftnessOn, Pass::PrintSoftness);
        passes.push_back(Pass::Print);
    }
    addIf(settings.localContrastOn && settings.localContrast.amount != 0, Pass::LocalContrast);
    addIf(settings.dirtOn || settings.fade.active, Pass::DirtAndFade);
    return passes;
}

// When code is the view asked for, the view pass takes the place of the module pass.
struct MapView {
    DiagCode code;
    Pass module;
    Pass view;
};

constexpr MapView MAP_VIEWS[] = {
    {DiagCode::HalationSources, Pass::Halation, Pass::HalationSourcesView},
    {DiagCode::AdjacencyMap, Pass::Adjacency, Pass::AdjacencyMapView},
    {DiagCode::GlowSources, Pass::Diffusion, Pass::GlowSourcesView},
    {DiagCode::DyeClouds, Pass::DyeClouds, Pass::DyeCloudsView},
};

// The passes that PointChainPixel takes as well, one pixel at a time.
constexpr Pass POINT_STEPS[] = {Pass::FirstSegment,     Pass::LookSegment, Pass::SecondSegment, Pass::Negative,
                                Pass::TextureInDensity, Pass::Print,       Pass::DirtAndFade};

}  // namespace

// The adjacency map is the only one of the four map views listed, since the others need just the
// pixel they write.
bool ReadsNeighbours(Pass pass) {
    using enum Pass;
    return pass == Denoise || pass == Sharpness || pass == Halation || pass == Adjacency || pass == Diffusion ||
           pass == AdjacencyInDensity || pass == PrintSoftness || pass == LocalContrast || pass == AdjacencyMapView;
}

FilmRoute WantedRoute(const PixelSettings& settings) {
    const DiagCode code = settings.show.diagCode;
    // These two maps replace passes that exist on the film path alone, so asking for one forces
    // that route.
    const bool showsFilmPathMap = code == DiagCode::AdjacencyMap || code == DiagCode::DyeClouds;
    const bool actsOnDensities =
        settings.adjacencyOn || settings.dyeCloudOn || settings.HasTextureOnNegative() || settings.printSoftnessOn;
    // Without a live print there is nothing to act before, whatever else is on.
    const bool wanted = settings.film.PrintIsLive() && actsOnDensities && !showsFilmPathMap;
    return wanted ? FilmRoute::DensityPath : FilmRoute::FilmPath;
}

std::vector<Pass> PlanPasses(const PixelSettings& settings, FilmRoute route) {
    if (settings.show.preFilmDiag) return {};
    std::vector<Pass> passes = PicturePasses(settings, route);
    for (const MapView& map : MAP_VIEWS) {
        // Searched anew for each map, so the erase below leaves no stale iterator in use.
        const auto shown = std::ranges::find(passes, map.module);
        // A module that is not in the plan has no map to show, and the ordinary picture is
        // rendered.
        if (map.code != settings.show.diagCode || shown == passes.end()) continue;
        *shown = map.view;
        // With the halation map, FirstSegment, Halation, SecondSegment becomes FirstSegment,
        // HalationSourcesView.
        passes.erase(shown + 1, passes.end());
    }
    return passes;
}

// Uses the wanted route, before any driver has tried to allocate planes. First and second segment
// alone give false; adding halation gives true.
bool NeedsSpatialStages(const PixelSettings& settings) {
    const std::vector<Pass> passes = PlanPasses(settings, WantedRoute(settings));
    const auto takenByPoints = [](Pass pass) { return std::ranges::count(POINT_STEPS, pass) > 0; };
    // PointChainPixel fetches each pixel where it lies; the pre-film view, which has no passes, is not woven.
    const bool woven = settings.weave.active && !passes.empty();
    return woven || !std::ranges::all_of(passes, takenByPoints);
}

}  // namespace kornavale
