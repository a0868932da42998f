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
    {Param::Balance, [](const RenderSettings& s) { return s.balanceOn; }},
    {Param::LutOn, [](const RenderSettings& s) { return s.creativeLut != nullptr; }},
    {Param::LensVeil, [](const RenderSettings& s) { return s.veil.addedLight != 0; }},
    {Param::ChromaDenoise, [](const RenderSettings& s) { return s.denoiseOn; }},
    {Param::Vignette, [](const RenderSettings& s) { return s.vignetteOn; }},
    {Param::DiffusionFilter, [](const RenderSettings& s) { return s.diffusionOn; }},
    {Param::GateWeave, [](const RenderSettings& s) { return s.gateWeaveOn; }},
    {Param::FilmLook, [](const RenderSettings& s) { return s.filmLookOn; }},
    {Param::Grain, [](const RenderSettings& s) { return s.grainOn; }},
    {Param::Halation, [](const RenderSettings& s) { return s.halationOn; }},
    {Param::FilmSharpness, [](const RenderSettings& s) { return s.mtfOn; }},
    {Param::Adjacency, [](const RenderSettings& s) { return s.adjacencyOn; }},
    {Param::DyeCloud, [](const RenderSettings& s) { return s.dyeCloudOn; }},
    {Param::Dirt, [](const RenderSettings& s) { return s.dirtOn; }},
    {Param::Fade, [](const RenderSettings& s) { return s.fade.active; }},
    {Param::Flicker, [](const RenderSettings& s) { return s.flicker.on; }},
    {Param::ColorGrade, [](const RenderSettings& s) { return s.colorGradeOn; }},
    {Param::LocalContrast, [](const RenderSettings& s) { return s.localContrastOn; }},
};

}  // namespace kornavale
