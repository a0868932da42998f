/*
 * Builds the one table that describes the parameters, entirely at compile time. Small builder
 * functions turn each line of PARAM_ROWS into a ParamRow, and Numbered then writes each value
 * row's position into hostIndex, giving ParamTable. Two numbers identify a parameter afterwards:
 * diskId, which comes from the Param enum and does not depend on the order, and hostIndex, which
 * comes from the row's place in the list. FindParamRow searches by the first, while HostParamArray
 * stores values by the second. Moving a line therefore changes where its value is read and stored,
 * though its disk id stays the same.
 */
#include "params/param_table.h"

#include <algorithm>

#include "base/build_config.h"

namespace kornavale {
namespace {

// Starts a row for a parameter that has a disk id. The text id is the letter p followed by that
// number in decimal, so MasterStrength, which is 389, becomes "p389". Because the id is derived,
// it cannot drift from the enum, and two parameters with different numbers cannot end up with the
// same text. Range, default and choices are left for the calling builder to fill in.
constexpr ParamRow ParameterRow(ParamKind kind, Param param, const char* label) {
    // Initialising the character array from "p" sets the remaining characters to zero. The digits
    // written below are therefore followed by a terminator, as long as the array is longer than
    // the finished id. The fields that are not named here keep the defaults of ParamRow.
    ParamRow row = {.kind = kind, .id = "p", .diskId = static_cast<int>(param), .label = label};
    // Counts the digits first and then serves as the write position. As the p takes index 0, the
    // last of three digits belongs at index 3, so the count can be used without an adjustment.
    int digits = 0;
    // For 389 the loop sees 389, 38 and 3, and leaves digits at 3. A disk id of 0 would run no
    // rounds and leave the bare "p", so the ids have to be positive.
    for (int rest = row.diskId; rest > 0; rest /= 10) ++digits;
    // Writes from the right, because the remainder by 10 yields the last digit first: for 389, '9'
    // goes to index 3, '8' to index 2 and '3' to index 1. The position ends at 0, so the p is not
    // overwritten. The table is a constant expression, so a number with too many digits for the
    // array stops the build instead of writing past its end.
    for (int rest = row.diskId; rest > 0; rest /= 10) row.id[digits--] = static_cast<char>('0' + rest % 10);
    return row;
}

// Sets the numeric limits that the value builders share. The order is lowest, highest, default,
// and all three are doubles, so swapped arguments still compile. Nothing here checks them. For a
// slider, minimum must not be above maximum, because HostParamArray::Slider hands both to
// std::clamp, which requires that order.
constexpr ParamRow WithRange(ParamRow row, double minimum, double maximum, double defaultValue) {
    row.minimum = minimum;
    row.maximum = maximum;
    // Slider returns this number as it stands when a stored value is NaN, without clamping it. A
    // slider's default must therefore lie within its own range, as 0.31 does for Gain Share
    // between 0 and 1.
    row.defaultValue = defaultValue;
    return row;
}

// A continuous parameter, kept in the unit that its label shows. Nothing is scaled in the table:
// Grain Amount runs from 0 to 200 with a default of 100, and a reader that wants a factor calls
// Percent, which turns that 100 into 1.0. Changing a range here also changes what old values turn
// into, since a stored number outside the new limits is clamped when it is read.
constexpr ParamRow Slider(Param param, const char* label, double minimum, double maximum, double defaultValue) {
    return WithRange(ParameterRow(ParamKind::Float, param, label), minimum, maximum, defaultValue);
}

// A checkbox is stored as a number like the other values, so true becomes a default of 1 and false
// a default of 0. HostParamArray::Checked tests only for a value other than 0 and does not consult
// the range.
constexpr ParamRow Checkbox(Param param, const char* label, bool ticked) {
    return WithRange(ParameterRow(ParamKind::Checkbox, param, label), 0, 1, ticked);
}

// A popup whose default is counted from 0, unlike the values in HostParamArray and ParamAccessor,
// which count items from 1. Camera Input has a default of 16, which is the seventeenth item,
// "Rec.709 normal (default)", and would stand as 17 in those value sets. An item inserted ahead of
// the default moves it to another label unless the number is changed too.
constexpr ParamRow Choice(Param param, const char* label, int defaultIndex, const char* choices) {
    // The range stays 0 to 0 because it does not limit a popup. ChoiceIndex takes the upper limit
    // from the number of labels instead. Reading a popup through HostParamArray::Slider would
    // therefore clamp every item to 0, so use Index or Choice.
    ParamRow row = WithRange(ParameterRow(ParamKind::Choice, param, label), 0, 0, defaultIndex);
    // The character '|' separates the items, so a label cannot contain one. ChoiceCount adds one
    // to the number of bars: the five bars of Working Space make six items. An item added at the
    // end raises the limit by itself, with no count to update here.
    row.choices = choices;
    return row;
}

constexpr ParamRow Point(Param param, const char* label, double across, double up) {
    ParamRow row = WithRange(ParameterRow(ParamKind::Point, param, label), 0, 1, across);
    // The row has one ordinary default, which already holds the horizontal coordinate. The
    // vertical one needs this field of its own, which the other builders leave alone.
    row.secondDefault = up;
    return row;
}

// Opens a group; the rows that follow belong to it until the next GroupEnd. Its id is written out
// by hand, such as "gSetup", because there is no Param to derive it from. The leading g keeps it
// apart from the parameter ids, which start with p. Keep the starts and ends in pairs when moving
// rows.
constexpr ParamRow GroupStart(std::string_view id, const char* label) {
    // No disk id is set, so a search by the number of a Param does not stop at this row. Group
    // numbers for After Effects are kept elsewhere, as the note in param_ids.h says.
    ParamRow row = {.kind = ParamKind::GroupStart, .label = label};
    // Copies the characters only, as a string_view brings no terminator. The id must leave at
    // least one zero after it in the array. One that is longer than the array fails to compile,
    // but one that fills it exactly would compile and have no end mark.
    std::copy(id.begin(), id.end(), row.id);
    return row;
}

// Carries neither id nor label, since its place in the list is all that matters. It still takes up
// a row, so adding or removing a group shifts the positions of the parameters after it by two.
constexpr ParamRow GroupEnd() { return {.kind = ParamKind::GroupEnd}; }

// Saved projects store values by these positions and item numbers: add nothing in between, reorder nothing.
// The four defaults with an f are the nearest single-precision numbers, as those projects hold them.
constexpr auto PARAM_ROWS = std::to_array<ParamRow>({
    Slider(Param::MasterStrength, "Master Strength", 0, 100, 100),
    Choice(Param::CameraInput, "Camera Input", 16,
           "None (no camera decode)|ACEScct / AP1|Apple Log (iPhone)|Apple Log 2 (iPhone, AWG)|Arri Log C3 / AWG3|"
           "Arri Log C4 / AWG4|Blackmagic Gen 5 / BMD WG|Canon Log 2 / Cinema Gamut|Canon Log 3 / Cinema Gamut|"
           "DaVinci Wide Gamut|DJI D-Log (Mavic/Air/P4)|DJI D-Log-M (Pkt 3/Mini)|Fujifilm F-Log2 / F-Gamut|"
           "Insta360 I-Log|Nikon N-Log / N-Gamut|Panasonic V-Log / V-Gamut|Rec.709 normal (default)|"
           "Rec.2100 HLG (BT.2020)|Rec.2100 PQ (BT.2020)|RED Log3G10 / RWG (Nikon)|Sony S-Log2 / S-Gamut|"
           "Sony S-Log3 / SG3.Cine"),
    Choice(Param::Output, "Output", 2,
           "Log (working space)|Rec.709 (Gamma 2.4, Clip)|Rec.709 Tone Mapped (2.4)|Rec.2020 (Tone Mapped)|"
           "P3-D65 (Tone Mapped)|Rec.2100 HLG|Rec.2100 PQ (1000 nit)|ACEScct (AP1)|sRGB (Web)|"
           "DCI-P3 Theatrical (2.6)"),

    GroupStart("gSetup", "Setup - " KORNAVALE_HELP_ADDRESS),
    Choice(Param::WorkingSpace, "Working Space", 3,
           "DaVinci Wide Gamut|Arri Log C3|Arri Log C4|ACEScct|Red Log3G10|BMD Film Gen 5"),
    Checkbox(Param::AutoCameraRange, "Auto Camera Range", true),
    Slider(Param::ManualCeiling, "Ceiling % (Manual)", 100, 50000, 2000),
    Choice(Param::FilmGauge, "Film Gauge", 0, "35mm (Super 35)|16mm Super 16|8mm Super 8"),
    Slider(Param::SkinXPercent, "Skin X %", 0, 100, 50),
    Slider(Param::SkinYPercent, "Skin Y %", 0, 100, 40),
    Slider(Param::SkinHueWidth, "Skin Hue Width", 5, 150, 25),
    Checkbox(Param::HighQuality, "High Quality", true),
    Checkbox(Param::ShowToneCurves, "Show Tone Curves", false),
    Slider(Param::LutIdA, "LUT Id A", 0, 16777215, 0),
    Slider(Param::LutIdB, "LUT Id B", 0, 16777215, 0),
    GroupEnd(),

    Choice(Param::Scope, "Scope", 0, "Off|RGB Parade|Waveform|Vectorscope|Histogram"),
    Choice(Param::ScopePosition, "Scope Position", 0, "Bottom Right|Bottom Left|Top Right|Top Left"),
    Checkbox(Param::UseSkinPicker, "Use Skin Picker", false),
    Choice(Param::Handle, "Handle", 0, "Skin Picker|Balance Wheel"),
    Point(Param::SamplePoint, "Sample Point", 0.5, 0.6),
    Choice(Param::Show, "Show", 0,
           "Off|Exposure (stops)|Exposure Curve (pre-film)|Skin Analysis|Range Check|Halation Sources|"
           "Glow Sources|Adjacency Map|Dye Clouds|Stock Curves|Noise Reading|Temporal Status"),
    Checkbox(Param::Balance, "Balance", true),
    Slider(Param::Temperature, "Temperature (+warm)", -200, 250, 0),
    Slider(Param::Tint, "Tint (+magenta)", -45, 45, 0),
    Slider(Param::Exposure, "Exposure", -4, 4, 0),
    Checkbox(Param::FilmLook, "Film Look", false),
    Choice(Param::Stock, "Stock (Negative)", 0,
           "Aurora 50D|Vesper 500T|Meridian 250D|Vesper 500T Day (no 85)|Sempra 500T|Teatro 2383 (print)|"
           "Vivezza 50 (reversal)|Noir 5222 (1959)|Sempra 250D|Nocturne 200T|Noir 5231"),
    Slider(Param::StockStrength, "Stock Strength", 0, 100, 100),
    Slider(Param::PrintStrength, "Print Strength", 0, 100, 30),
    Checkbox(Param::Grain, "Grain", false),
    Slider(Param::GrainAmount, "Grain Amount", 0, 200, 100),
    Checkbox(Param::Halation, "Halation", false),
    Slider(Param::HalationAmount, "Halation Amount", 0, 200, 100),
    Checkbox(Param::FilmSharpness, "Film Sharpness (MTF)", false),
    Checkbox(Param::GateWeave, "Gate Weave", false),
    Slider(Param::WeaveAmount, "Weave (% of frame)", 0, 0.5, 0.075),

    GroupStart("gBalance", "Exposure & Contrast"),
    Slider(Param::Contrast, "Contrast", 0, 2, 1),
    Slider(Param::ContrastPivot, "Contrast Pivot", -0.25, 0.25, 0),
    Slider(Param::SourceSaturation, "Source Saturation", 0, 2, 1),
    Slider(Param::ShadowWarmth, "Shadow Warmth", -50, 50, 0),
    Slider(Param::HighlightWarmth, "Highlight Warmth", -50, 50, 0),
    Slider(Param::LensVeilAmount, "Lens Veil (% gray)", 0, 20, 0),
    Checkbox(Param::LensVeil, "Lens Veil", true),
    GroupEnd(),

    GroupStart("gPrint", "Print - timing in points"),
    Slider(Param::LightRed, "Light R (+cyan)", -12, 12, 0),
    Slider(Param::LightGreen, "Light G (+magenta)", -12, 12, 0),
    Slider(Param::LightBlue, "Light B (+yellow)", -12, 12, 0),
    Checkbox(Param::HoldMidGray, "Hold Mid-Gray", true),
    Slider(Param::HighlightPrintStrength, "Highlight Print Strength", 0, 100, 0),
    Slider(Param::BleachBypass, "Bleach Bypass", 0, 1, 0),
    GroupEnd(),

    GroupStart("gDenoise", "Chroma Denoise"),
    Checkbox(Param::ChromaDenoise, "Chroma Denoise", false),
    Slider(Param::NoiseLevel, "Noise Level", 0.5, 15, 2.5),
    Slider(Param::ShadowBias, "Shadow Bias", 0, 1, 0),
    Slider(Param::GainShare, "Gain Share", 0, 1, 0.31),
    Slider(Param::ChromaStrength, "Chroma Strength", 0, 1, 1),
    Slider(Param::LumaSmoothing, "Luma Smoothing", 0, 1, 0),
    Slider(Param::TemporalStrength, "Temporal (Full Res)", 0, 1, 1),
    Choice(Param::TemporalFrames, "Temporal Frames", 0, "3|5|7|9|11"),
    GroupEnd(),

    GroupStart("gVignette", "Vignette"),
    Checkbox(Param::Vignette, "Vignette", false),
    Choice(Param::VignettePreset, "Vignette Preset", 0,
           "Manual|Subtle|Cinema Prime|Spherical Prime|Vintage Glass|Anamorphic 2x|Super 16|Modern 35mm|"
           "Vintage 35mm|Super 8"),
    Slider(Param::VignetteStrength, "Vignette Strength", 0, 1, 0.5),
    Choice(Param::VignetteShape, "Vignette Shape", 0, "Lens-like (cos4)|Soft (Gaussian)|Smooth (Smoothstep)"),
    Slider(Param::VignetteOuterRadius, "Outer Radius", 0.5, 4, 2),
    Slider(Param::VignetteInnerFalloff, "Inner Falloff", 0, 0.99, 0.5),
    Slider(Param::VignetteStretch, "Vignette Stretch (H/V)", 0.5, 2, 1),
    Slider(Param::VignetteCenterX, "Center X", -0.3, 0.3, 0),
    Slider(Param::VignetteCenterY, "Center Y", -0.3, 0.3, 0),
    Slider(Param::VignetteTint, "Vignette Tint", -1, 1, 0),
    GroupEnd(),

    GroupStart("gDiffusion", "Diffusion"),
    Choice(Param::DiffusionFilter, "Diffusion Filter", 0,
           "Off|Black PM 1/8|Black PM 1/4|Black PM 1/2|Black PM 1|Black PM 2|White PM 1/4|White PM 1/2|HBM 1/4|"
           "Manual|Black Sat 1/4|Black Sat 1/2|Black Sat 1|Black Sat 2|Golden Glow 1/8|Golden Glow 1/4|"
           "Golden Glow 1/2|Golden Glow 1|Golden Glow 2|Golden Glow 3|Golden Glow 4|Golden Glow 5|Warm PM 1/8|"
           "Warm PM 1/4|Warm PM 1/2|Warm PM 1|Warm PM 2|Glimmer 1/4|Glimmer 1/2|Glimmer 1|Glimmer 2|Glimmer 3|"
           "Glimmer 4"),
    Slider(Param::DiffusionAmount, "Diffusion (Manual)", 0, 2, 0.25),
    Slider(Param::FilterVeilAmount, "Filter Veil Amount", 0, 1, 1),
    Slider(Param::ScatterAmount, "Scatter Amt (Manual)", 0, 1, 0.25),
    Slider(Param::GlowThreshold, "Glow Threshold", 0, 3, 0),
    Slider(Param::GlowSpread, "Glow Spread (Manual)", 0, 2.5, 0.4),
    Slider(Param::GlowEdgeWarmth, "Glow Edge Warmth", 0, 1, 1),
    Slider(Param::GlowTintAmount, "Glow Tint Amount", 0, 1, 1),
    Slider(Param::ShadowLift, "Shadow Lift (Manual)", 0, 80, 0),
    Slider(Param::ContrastLoss, "Contrast Loss (Manual)", 0, 1, 0),
    Slider(Param::SkinSoften, "Skin Soften (Manual)", 0, 1, 0),
    GroupEnd(),

    GroupStart("gGateWeave", "Gate Weave"),
    Slider(Param::WeaveVerticalRatio, "Weave Vertical Ratio", 0, 4, 1),
    Choice(Param::WeaveMode, "Weave Mode", 0, "Camera Gate|Projector Gate"),
    Slider(Param::WeaveCycle, "Weave Cycle (frames)", 1, 60, 12),
    Slider(Param::WeaveJitter, "Weave Jitter", 0, 1, 1),
    Checkbox(Param::AnamorphicWeave, "Anamorphic Weave", false),
    GroupEnd(),

    GroupStart("gLook", "Color Grade"),
    Checkbox(Param::ColorGrade, "Color", false),
    Choice(Param::ColorPreset, "Color Preset", 0, "Manual|Faded Matte|Warm Print|Cool Bleach|Teal Orange|B and W Tone"),
    Slider(Param::ColorStrength, "Color Strength", 0, 1, 0.5),
    Slider(Param::ShadowSat, "Shadow Sat", 0, 3, 1),
    Slider(Param::MidtoneSat, "Midtone Sat", 0, 3, 1),
    Slider(Param::HighlightSat, "Highlight Sat", 0, 3, 1),
    Slider(Param::ColorDensity, "Color Density (all)", 0, 1, 0),
    Slider(Param::HighlightDesat, "Highlight Desat", 0, 20, 13.6),
    Slider(Param::HighlightDesatStart, "Highlight Desat Start", -10, 5, 0),
    Slider(Param::ShadowColorDrain, "Shadow Color Drain", 0, 1, 0.12),
    Choice(Param::SaturationModel, "Saturation Model", 0, "CDL Standard|Keep Brightness"),
    Slider(Param::RedDensity, "Red Density", 0, 1, 0),
    Slider(Param::YellowDensity, "Yellow Density", 0, 1, 0),
    Slider(Param::GreenDensity, "Green Density", 0, 1, 0),
    Slider(Param::CyanDensity, "Cyan Density", 0, 1, 0),
    Slider(Param::BlueDensity, "Blue Density", 0, 1, 0),
    Slider(Param::MagentaDensity, "Magenta Density", 0, 1, 0),
    GroupEnd(),

    GroupStart("gStockFT", "Film Stock (Negative)"),
    Slider(Param::ShadowDensityTrim, "Shadow Density Trim", -30, 30, 0),
    Slider(Param::HighlightRolloffTrim, "Highlight Rolloff Trim", -0.3, 0.3, 0),
    Slider(Param::SaturationTrim, "Saturation Trim", -0.5, 0.5, 0),
    Slider(Param::RedShadowTrim, "Red Shadow Trim", -15, 15, 0),
    Slider(Param::GreenShadowTrim, "Green Shadow Trim", -15, 15, 0),
    Slider(Param::BlueShadowTrim, "Blue Shadow Trim", -15, 15, 0),
    Slider(Param::RedHighlightTrim, "Red Highlight Trim", -15, 15, 0),
    Slider(Param::GreenHighlightTrim, "Green Highlight Trim", -15, 15, 0),
    Slider(Param::BlueHighlightTrim, "Blue Highlight Trim", -15, 15, 0),
    Slider(Param::PushPull, "Push/Pull (stops)", -2, 3, 0),
    GroupEnd(),

    GroupStart("gGrain", "Grain"),
    Choice(Param::GrainStock, "Grain Stock", 0, "Match Stock|Manual|500T|250D|200T|Sempra 500T|2383 Print|50D"),
    Slider(Param::GrainSize, "Grain Size", 0.5, 8, 1),
    Slider(Param::GrainSoftness, "Grain Softness", 0, 1, 0),
    Slider(Param::GrainCrispness, "Grain Crispness", 0, 100, 100),
    Checkbox(Param::MonochromaticGrain, "Monochromatic Grain", true),
    Checkbox(Param::AnimateGrain, "Animate Grain", true),
    Slider(Param::GrainSeed, "Grain Seed", 0, 999, 0),
    Choice(Param::GrainPosition, "Grain Position", 0, "Printed (post-print)|Negative (pre-print)"),
    Slider(Param::GrainStretch, "Grain Stretch", 1, 2, 1),
    Slider(Param::GrainStreak, "Grain Streak", 0, 0.5, 0),
    Slider(Param::GrainMidtones, "Midtones (Manual)", 0, 2.5, 0.7),
    Slider(Param::FineGrain, "Fine Grain (Manual)", 0, 2, 1),
    Slider(Param::CoarseGrain, "Coarse Grain (Manual)", 0, 2, 0.5),
    Slider(Param::GrainWarmth, "Warmth (Manual)", -1, 1, 0.3),
    Slider(Param::CoarseHold, "Coarse Hold (frames)", 1, 4, 1),
    Slider(Param::RedLayerGrain, "Red Layer Grain", 0, 3, 0.9f),
    Slider(Param::GreenLayerGrain, "Green Layer Grain", 0, 3, 1),
    Slider(Param::BlueLayerGrain, "Blue Layer Grain", 0, 3, 1.85f),
    GroupEnd(),

    GroupStart("gHalation", "Halation"),
    Choice(Param::HalationStock, "Halation Stock", 0,
           "Match Stock|Generic Negative|Vesper 500T|Aurora 50D|Meridian 250D|Manual"),
    Choice(Param::HaloShape, "Halo Shape", 1, "Bloom|Ring"),
    Slider(Param::HalationThreshold, "Threshold (Manual)", -3, 4, 1.8524428),
    Slider(Param::HalationThresholdTrim, "Threshold Trim (stops)", -3, 3, 0),
    Slider(Param::HalationSoftness, "Halation Softness", 0, 2.5, 0.8),
    Slider(Param::HaloColorFringe, "Halo Color Fringe", 0, 1, 0.6),
    Slider(Param::HalationAura, "Halation Aura", 0, 2, 0),
    Slider(Param::AuraSize, "Aura Size (needs Aura)", 0.5, 4, 2),
    Slider(Param::HaloTailAmount, "Halo Tail Amount", 0, 0.5, 0.25),
    Slider(Param::HaloGrowth, "Halo Growth", 0, 0.5, 0.15),
    Slider(Param::HaloHueShift, "Halo Hue Shift", -0.5, 0.5, 0),
    Slider(Param::HaloDesat, "Halo Desat (Manual)", 0, 2, 0.8),
    Slider(Param::HaloTailShape, "Halo Tail Shape", 0, 1, 0),
    Slider(Param::HaloFromRedLayer, "Halo from Red Layer", 0, 1, 0),
    Slider(Param::AuraGreenTint, "Aura Green Tint", 0, 1, 0.35),
    Slider(Param::HalationFog, "Halation Fog", 0, 25, 0),
    Choice(Param::PrintHalation, "Print Halation (2383)", 0, "Physical|Stylized Red"),
    GroupEnd(),

    GroupStart("gMTF", "Film Sharpness (MTF)"),
    Choice(Param::SharpnessStock, "Sharpness Stock", 0,
           "Match Stock|Manual|Vesper 500T|Meridian 250D|Nocturne 200T|Sempra 500T|Noir 5222|Aurora 50D"),
    Slider(Param::EmulsionSoftness, "Emulsion Softness", 0, 4, 1),
    Slider(Param::EdgeSharpening, "Edge Sharpening", 0, 2, 0.7),
    Slider(Param::SharpenRadius, "Sharpen Radius", 0.1, 3, 1),
    Slider(Param::ColorSoftening, "Color Softening", 0, 1, 0.2),
    Slider(Param::SoftnessTailShape, "Softness Tail Shape", 0, 1, 0),
    Choice(Param::PrintSoftness, "Print Softness", 1, "Off|Contact print"),
    Slider(Param::HighlightScatter, "Highlight Scatter", 0, 1, 0),
    GroupEnd(),

    GroupStart("gAdjacency", "Edge Effects (Adjacency)"),
    Checkbox(Param::Adjacency, "Adjacency", false),
    Choice(Param::AdjacencyStock, "Adjacency Stock", 0,
           "Match Stock|Generic Negative|Vesper 500T|Aurora 50D|Meridian 250D|Manual"),
    Slider(Param::AdjacencyManual, "Adjacency (Manual)", 0, 0.5, 0.12),
    Slider(Param::AdjacencyAmount, "Adjacency Amount", 0, 200, 100),
    Slider(Param::AdjacencyRadius, "Adjacency Radius", 0.5, 4, 1.5),
    Slider(Param::EdgeThreshold, "Edge Threshold", 0, 50, 4),
    Slider(Param::CrossColorEdges, "Cross-Color Edges", 0, 1, 0),
    GroupEnd(),

    GroupStart("gDyeCloud", "Dye Cloud"),
    Checkbox(Param::DyeCloud, "Dye Cloud", false),
    Choice(Param::DyeCloudStock, "Dye Cloud Stock", 0,
           "Match Stock|Generic Negative|Vesper 500T|Aurora 50D|Meridian 250D|Manual"),
    Slider(Param::DyeCloudAmount, "Dye Cloud Amount", 0, 8, 1.4),
    Slider(Param::CyanSize, "Cyan Size (Manual)", 0.5, 25, 5),
    Slider(Param::MagentaSize, "Magenta Size (Manual)", 0.5, 25, 3.5),
    Slider(Param::YellowSize, "Yellow Size (Manual)", 0.5, 25, 2.5),
    Slider(Param::CloudColorVariation, "Cloud Color Variation", 0, 1, 0.75),
    GroupEnd(),

    GroupStart("gDirt", "Dirt"),
    Checkbox(Param::Dirt, "Dirt", false),
    Choice(Param::DirtPreset, "Dirt Preset", 0,
           "Manual|Clean Negative|Fresh 35mm Print|Worn 35mm Print|Archive 35mm|16mm Documentary|Super 8"),
    Slider(Param::DirtAmount, "Dirt Amount", 0, 30, 0.4f),
    Slider(Param::DirtSize, "Dirt Size", 0.5, 8, 2),
    Slider(Param::DarkSpeckShare, "Dark Speck Share", 0, 30, 0.2f),
    Checkbox(Param::AnimateDirt, "Animate Dirt", true),
    Slider(Param::DirtStrength, "Dirt Strength", 0, 1, 1),
    Slider(Param::ParticleOpacity, "Particle Opacity", 0, 1, 0.95),
    Slider(Param::DirtTint, "Dirt Tint", -1, 1, 0),
    Slider(Param::DirtSeed, "Dirt Seed", 0, 999, 0),
    Choice(Param::ReseedDirt, "Reseed Dirt", 0, "Off|New Seed from This Frame"),
    GroupEnd(),

    GroupStart("gFade", "Fade (Archival)"),
    Checkbox(Param::Fade, "Fade", false),
    Choice(Param::FadeStockEra, "Fade Stock Era", 1,
           "Manual|Teatro 2383 Modern|90s 5386|80s 5384|Early 70s 5381|Dye Transfer IB"),
    Choice(Param::FadeStorage, "Fade Storage", 1, "Cool Dry Archival|Room Temperature|Hot Humid"),
    Slider(Param::FadeAge, "Fade Age (years)", 0, 80, 10),
    Slider(Param::CyanFadeRate, "Cyan Fade Rate", 0, 3, 1),
    Slider(Param::MagentaFadeRate, "Magenta Fade Rate", 0, 3, 1),
    Slider(Param::YellowFadeRate, "Yellow Fade Rate", 0, 3, 1),
    Slider(Param::BaseYellowing, "Base Yellowing", 0, 30, 5),
    Slider(Param::FadeStrength, "Fade Strength", 0, 1, 1),
    Choice(Param::FadeModel, "Fade Model", 0, "Physical (dye loss)|Classic"),
    GroupEnd(),

    GroupStart("gFlicker", "Flicker"),
    Checkbox(Param::Flicker, "Flicker", false),
    Choice(Param::FlickerMode, "Flicker Mode", 0, "Projector Drift|Camera Modern|Hand-Crank Silent Era|Mains AC Beat"),
    Slider(Param::FlickerAmount, "Flicker Amount (stops)", 0, 0.5, 0.08),
    Slider(Param::FlickerSpeed, "Flicker Speed (Hz)", 0.1, 60, 1),
    Slider(Param::FlickerColorWander, "Flicker Color Wander", 0, 1, 0),
    Slider(Param::DropoutChance, "Dropout Chance", 0, 20, 0),
    Checkbox(Param::AnimateFlicker, "Animate Flicker", true),
    Slider(Param::FlickerSeed, "Flicker Seed", 0, 999, 0),
    GroupEnd(),

    GroupStart("gClarity", "Local Contrast"),
    Checkbox(Param::LocalContrast, "Local Contrast", false),
    Slider(Param::LocalContrastAmount, "Local Contrast Amount", -1, 2, 0.35),
    Slider(Param::LocalContrastRadius, "Local Contrast Radius", 2, 60, 16),
    Slider(Param::EdgeTolerance, "Edge Tolerance", 1, 20, 5),
    Slider(Param::ShadowReach, "Shadow Reach", 0, 4, 1.5),
    Slider(Param::HighlightReach, "Highlight Reach", 0, 4, 1.5),
    GroupEnd(),

    GroupStart("gPresetIO", "Presets, LUTs & Export"),
    Choice(Param::SavePreset, "Save Preset", 0, "Off|Save preset now (dialog)"),
    Choice(Param::LoadPreset, "Load Preset", 0, "Off|Load preset now (dialog)"),
    Choice(Param::ExportFormat, "Export Format", 0, "PNG 16-bit|PNG 8-bit|TIFF 16-bit"),
    Choice(Param::ExportStill, "Export Still...", 0, "Off|Export still now (dialog)"),
    Checkbox(Param::LutOn, "LUT (after Output)", false),
    Choice(Param::LoadLut, "Load LUT...", 0, "Off|Load .cube now (dialog)|Clear loaded LUT|Active"),
    Slider(Param::LutMix, "LUT Mix", 0, 100, 100),
    Choice(Param::ExportLut, "Export LUT", 0, "Off|33 cube - color, no grain|65 cube - color, no grain"),
    GroupEnd(),
});
// Fewer rows would leave blank ones at the end of ParamTable, which no host can define.
static_assert(
    PARAM_ROWS.size() == PARAM_ROW_COUNT,
    "PARAM_ROWS has more or fewer rows than PARAM_ROW_COUNT: set PARAM_ROW_COUNT in params/param_table.h to its rows");

// Receives the rows by value, so it fills in a copy and PARAM_ROWS itself keeps its unnumbered
// rows. Deriving the positions in one pass means that nobody writes them by hand, and two value
// rows cannot share one. The array length is part of the parameter type, so a list of another
// length could not be passed at all.
constexpr std::array<ParamRow, PARAM_ROW_COUNT> Numbered(std::array<ParamRow, PARAM_ROW_COUNT> rows) {
    // Passes over all rows, including those that get no number, because they count towards the
    // positions of the rows after them.
    for (int row = 0; row < PARAM_ROW_COUNT; ++row) {
        // Positions start at 1, since 0 belongs to the input layer; the Premiere GPU host, which
        // does not count that layer, subtracts the 1 again. Master Strength, Camera Input and
        // Output get 1, 2 and 3. The Setup group start is the fourth row, so Working Space gets 5.
        // HostParamArray uses this number directly as an array index, so HOST_PARAM_COUNT has to
        // be greater than the largest one.
        if (rows[row].HasValue()) rows[row].hostIndex = row + 1;
    }
    return rows;
}

}  // namespace

// Being constexpr, the table is complete before any code runs, so static objects in other files
// can read it while they are being set up. It is never modified, and threads can share it without
// a lock. FindParamRow takes the first row with a matching disk id, so a Param listed twice would
// leave its second row unreachable by name, while loops over the table would still visit both.
constexpr std::array<ParamRow, PARAM_ROW_COUNT> ParamTable = Numbered(PARAM_ROWS);

}  // namespace kornavale
