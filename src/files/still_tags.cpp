/*
 * Translates an output transform into the colour facts that the still writers record. StillTagsFor
 * joins them with the software, stock, working space and time. Outputs that no tag describes go
 * through Untagged and carry a reason in place of primaries.
 */
#include "files/still_tags.h"

#include "base/product.h"
#include "params/param_table.h"

namespace kornavale {
namespace {

// The coordinates count in units of 1/100000: 31270 and 32900 put white at x 0.3127, y 0.3290. The
// number in front is the H.273 code of the primaries.
constexpr Primaries REC709_PRIMARIES = {1, {31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000}};
constexpr Primaries P3_D65_PRIMARIES = {12, {31270, 32900, 68000, 32000, 26500, 69000, 15000, 6000}};
constexpr Primaries REC2020_PRIMARIES = {9, {31270, 32900, 70800, 29200, 17000, 79700, 13100, 4600}};

StillColorimetry Untagged(const char* outputName, const char* reason) {
    // The members not named keep their defaults: tagging None and null primaries, at which the
    // TIFF writer leaves out both chromaticity entries.
    return {.outputName = outputName, .untaggedReason = reason};
}

StillColorimetry ColorimetryOf(Output output) {
    using enum StillTagging;
    switch (output) {
        // Goes on to the return after the switch, which also answers for a value outside the
        // enumeration.
        case Output::WorkingLog: break;
        case Output::Rec709Clip: return {Srgb, "Rec.709", &REC709_PRIMARIES, CicpTransfer::Bt709};
        case Output::Rec709ToneMapped:
            return {Srgb, "Rec.709 (Global Tone Map)", &REC709_PRIMARIES, CicpTransfer::Bt709};
        case Output::Srgb: return {Srgb, "sRGB (Web)", &REC709_PRIMARIES, CicpTransfer::Srgb};
        case Output::Rec2020: return {Cicp, "Rec.2020", &REC2020_PRIMARIES, CicpTransfer::Bt709};
        case Output::P3D65: return {Cicp, "P3-D65", &P3_D65_PRIMARIES, CicpTransfer::Bt709};
        case Output::Hlg: return {Cicp, "Rec.2100 HLG", &REC2020_PRIMARIES, CicpTransfer::Hlg};
        case Output::Pq: return {Cicp, "Rec.2100 PQ (1000 nit)", &REC2020_PRIMARIES, CicpTransfer::Pq};
        case Output::AcesCct: return Untagged("ACEScct (AP1)", "scene-referred log; no display colorimetry applies");
        case Output::DciP3:
            return Untagged("DCI-P3 Theatrical (2.6)",
                            "P3 primaries at gamma 2.6; H.273 has no code point for that transfer");
    }
    return Untagged("Log (working space)", "a log frame has no display colorimetry");
}

}  // namespace

StillTags StillTagsFor(Output output, WorkingSpace workingSpace, const std::string& stockLabel) {
    // The working space's label is looked up by the enumerator's number, so WorkingSpace must keep
    // the order of that parameter's choices.
    return {.colorimetry = ColorimetryOf(output),
            .software = std::string(PRODUCT_NAME) + " " + VERSION_TEXT,
            .stockLabel = stockLabel,
            .workingSpace = std::string(ChoiceLabel(RowOf(Param::WorkingSpace), static_cast<int>(workingSpace))),
            .time = CurrentLocalTime()};
}

}  // namespace kornavale
