/*
 * Sorts a colourspace identifier into scene-referred, display-referred or unknown by looking it up
 * in two fixed lists of names. The scene list is searched first and the display list second, and a
 * name found in neither comes out as Unknown. Nothing is stored between calls, so the answer
 * depends on the identifier alone.
 */
#include "hosts/ofx/colourspace.h"

#include <algorithm>

namespace kornavale::ofx {
namespace {

// clang-format off
constexpr std::string_view OFX_SCENE_COLOURSPACES[] = {
    // Log
    "ACEScc", "ACEScct", "ADX10", "ADX16", "arri_logc3_ei800", "arri_logc4", "bmdfilm_widegamut_gen5",
    "canonlog2_cinemagamut_d55", "canonlog3_cinemagamut_d55", "davinci_intermediate_widegamut",
    "log3g10_redwidegamutrgb", "ofx_scene_log", "slog3_sgamut3", "slog3_sgamut3cine", "slog3_venice_sgamut3",
    "slog3_venice_sgamut3cine", "vlog_vgamut",
    // Linear
    "ACES2065-1", "ACEScg", "lin_arri_wide_gamut_3", "lin_arri_wide_gamut_4", "lin_bmd_widegamut_gen5",
    "lin_cinemagamut_d55", "lin_davinci_widegamut", "lin_p3d65", "lin_rec2020", "lin_rec709_srgb",
    "lin_redwidegamutrgb", "lin_sgamut3", "lin_sgamut3cine", "lin_venice_sgamut3", "lin_venice_sgamut3cine",
    "lin_vgamut", "ofx_scene_linear",
};

// No name stands in both lists, so the order of the two searches does not matter now. A name added
// to both would count as scene-referred.
constexpr std::string_view OFX_DISPLAY_COLOURSPACES[] = {
    // Standard dynamic range
    "camera_rec709", "displayp3_display", "g18_rec709_tx", "g22_ap1_tx", "g22_rec709_tx", "g24_rec709_tx",
    "ofx_display_sdr", "p3_dci_display", "p3d60_display", "p3d65_display", "rec1886_rec2020_display",
    "rec1886_rec709_display", "srgb_display", "srgb_encoded_ap1_tx", "srgb_encoded_p3d65_tx", "srgb_tx",
    // High dynamic range
    "ofx_display_hdr", "rec2100_hlg_display", "rec2100_pq_display", "st2084_p3d65_display",
};
// clang-format on

}  // namespace

// Letter case counts: "ACEScg" is scene-referred, but "acescg" is Unknown.
HostColourKind ClassifyOfxColourspace(std::string_view identifier) {
    if (std::ranges::count(OFX_SCENE_COLOURSPACES, identifier) > 0) return HostColourKind::SceneReferred;
    if (std::ranges::count(OFX_DISPLAY_COLOURSPACES, identifier) > 0) return HostColourKind::DisplayReferred;
    return HostColourKind::Unknown;
}

}  // namespace kornavale::ofx
