// Every module of the look, by its switch. Whatever has to name each module walks this list, so a new one is
// added here once and every such place follows.
#pragma once

#include "chain/render_settings.h"
#include "params/param_ids.h"

namespace kornavale {

struct Module {
    Param switchParam;  // a checkbox, or the choice whose first item is "off"
    bool (*isOn)(const RenderSettings& settings);
};

// In the order of the factory presets' lines, which keeps the files they write as they were.
inline constexpr Module MODULES[] = {
    {Param::Balance, [](const RenderSettings& settings) { return settings.balanceOn; }},
    {Param::LutOn, [](const RenderSettings& settings) { return settings.creativeLut != nullptr; }},
    {Param::LensVeil, [](const RenderSettings& settings) { return settings.veil.addedLight != 0; }},
    {Param::ChromaDenoise, [](const RenderSettings& settings) { return settings.denoiseOn; }},
    {Param::Vignette, [](const RenderSettings& settings) { return settings.vignetteOn; }},
    {Param::DiffusionFilter, [](const RenderSettings& settings) { return settings.diffusionOn; }},
    {Param::GateWeave, [](const RenderSettings& settings) { return settings.gateWeaveOn; }},
    {Param::FilmLook, [](const RenderSettings& settings) { return settings.filmLookOn; }},
    {Param::Grain, [](const RenderSettings& settings) { return settings.grainOn; }},
    {Param::Halation, [](const RenderSettings& settings) { return settings.halationOn; }},
    {Param::FilmSharpness, [](const RenderSettings& settings) { return settings.mtfOn; }},
    {Param::Adjacency, [](const RenderSettings& settings) { return settings.adjacencyOn; }},
    {Param::DyeCloud, [](const RenderSettings& settings) { return settings.dyeCloudOn; }},
    {Param::Dirt, [](const RenderSettings& settings) { return settings.dirtOn; }},
    {Param::Fade, [](const RenderSettings& settings) { return settings.fade.active; }},
    {Param::Flicker, [](const RenderSettings& settings) { return settings.flicker.on; }},
    {Param::ColorGrade, [](const RenderSettings& settings) { return settings.colorGradeOn; }},
    {Param::LocalContrast, [](const RenderSettings& settings) { return settings.localContrastOn; }},
};

}  // namespace kornavale
