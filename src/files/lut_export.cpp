/*
 * Samples the colour chain on a regular grid, either to write a cube file or to hash the results.
 * Header and ForEachNode serve both, so the fingerprint covers the text at the top of the file as
 * well as the colours. A change to the header's wording therefore changes fingerprints too.
 */
#include "files/lut_export.h"

#include <bit>

#include "base/float_mode.h"
#include "base/fnv_hash.h"
#include "base/number_text.h"
#include "chain/colour_chain.h"
#include "chain/host_frame.h"
#include "params/param_table.h"

namespace kornavale {
namespace {

constexpr int NODE_DECIMALS = 6;
constexpr float LARGEST_NODE_VALUE = 1e6f;
constexpr int FINGERPRINT_POINTS = 9;

// Starts and ends in mid-sentence: Header writes the line before, which ends "apply to footage
// in", and the line after, which gives the number of points. Edit the three together.
constexpr char HEADER_NOTES[] =
    "#   THAT space only; the LUT cannot know if it is misapplied.\n"
    "# CONTAINS the per-pixel colour chain: Camera decode, Balance,\n"
    "#   Veiling Flare, Look, Push/Pull, Stock, Print, Fade,\n"
    "#   Master Strength, Output transform.\n"
    "# DOES NOT CONTAIN, and cannot: Grain, Dirt, Halation,\n"
    "#   Diffusion, MTF, Adjacency, DyeCloud, Local Contrast,\n"
    "#   Denoise, Vignette, Gate Weave — every one of\n"
    "#   these is spatial or stochastic and has no LUT expression.\n"
    "#   Use the plug-in for the full look; the LUT is the colour\n"
    "#   half of it.\n"
    "# APPLY WITH TETRAHEDRAL INTERPOLATION where your host offers\n"
    "#   it. Interpolating between nodes adds its own colour error,\n"
    "#   worst on saturated highlights; the 65-point export applied\n"
    "#   tetrahedrally is the closest match to the plug-in. This\n";

std::string LutInputDomainName(const PixelSettings& settings) {
    // Indexed by the working space's id, so the order must follow that enum; the assertion checks
    // only the count. A chosen camera takes precedence, because the chain then expects that
    // camera's encoding as input.
    constexpr const char* NAMES[] = {"DaVinci Wide Gamut", "Arri LogC3",    "Arri LogC4", "ACEScct",
                                     "Red Log3G10",        "BMD Film Gen 5"};
    static_assert(std::size(NAMES) == WORKING_SPACE_COUNT, "LutInputDomainName needs a name for every WorkingSpace");
    return settings.camera.id != Camera::None ? "camera-encoded" : NAMES[static_cast<int>(settings.ws.id)];
}

std::string Header(const PixelSettings& settings, int points) {
    const std::string domain = LutInputDomainName(settings);
    const std::string output(ChoiceLabel(RowOf(Param::Output), static_cast<int>(settings.output.id)));
    std::string text = "# Kornavale color-pipeline LUT\n";
    text += "# INPUT DOMAIN: " + domain + " code values 0..1 — apply to footage in\n";
    text += HEADER_NOTES;
    text += "#   file has " + std::to_string(points) + " points.\n";
    text += "TITLE \"Kornavale " + domain + " to " + output + "\"\n";
    text += "LUT_3D_SIZE " + std::to_string(points) + "\n";
    return text + "DOMAIN_MIN 0.0 0.0 0.0\nDOMAIN_MAX 1.0 1.0 1.0\n";
}

// Calls use(colour) for every node, red running fastest.
template <class Use>
void ForEachNode(const PixelSettings& settings, int points, const Use& use) {
    const FloatModeScope floatMode;
    // The index is read as three digits in base `points`. With 33 points, node 34 is red 1, green
    // 1, blue 0, which gives an input of (1/32, 1/32, 0). `points` must be at least 2, or the
    // division by points - 1 fails, and at most 1290, or the cube overflows an int.
    for (int node = 0; node < points * points * points; ++node) {
        const Rgb<float> input =
            Rgb<float>{ToFloat(node % points), ToFloat(node / points % points), ToFloat(node / points / points)} /
            ToFloat(points - 1);
        // Made finite before the clamp, so that neither the text nor the hash has to deal with NaN
        // or infinity.
        const Rgb<float> colour = MadeFinite(ChainPointEvaluator(settings, input, ChainReadingPoint::Output));
        use(Clamp(colour, -LARGEST_NODE_VALUE, LARGEST_NODE_VALUE));
    }
}

}  // namespace

std::string CubeLutWriter(const PixelSettings& settings, int points) {
    std::string text = Header(settings, points);
    ForEachNode(settings, points, [&](const Rgb<float>& colour) {
        for (int channel = 0; channel < 3; ++channel) {
            text.append(FixedText(colour[channel], NODE_DECIMALS)).push_back(channel < 2 ? ' ' : '\n');
        }
    });
    return text;
}

// A hash of what the chain does, unlike one of its fields, cannot miss a setting that is added later.
std::uint64_t LutSettingsFingerprint(const PixelSettings& settings, int points) {
    FnvHash64 hash;
    hash.AddBytes(Header(settings, points));
    // A fixed grid of 9 x 9 x 9 costs 729 evaluations whatever the export's size, against 274625
    // for 65 points. The real size still counts, through the header.
    ForEachNode(settings, FINGERPRINT_POINTS, [&](const Rgb<float>& colour) {
        for (const float level : {colour.r, colour.g, colour.b}) hash.AddInteger(std::bit_cast<std::uint32_t>(level));
    });
    return hash.Value();
}

}  // namespace kornavale
