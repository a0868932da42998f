/*
 * Builds the requests for the platform's open and save dialogs and passes their answer back
 * unchanged; nothing is read from or written to the chosen path here. The preset and cube filters
 * are shared, so that loading and saving offer the same types. Names suggested for saving carry
 * the current local time.
 */
#include "files/file_dialogs.h"

#include "base/number_text.h"
#include "base/text.h"
#include "files/user_folders.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace kornavale {
namespace {

std::vector<FileFilter> PresetFilters() {
    return {{"Kornavale Preset (*.kornavalepreset)", "kornavalepreset"}, {"All Files (*.*)", "*"}};
}

std::vector<FileFilter> CubeFilters() { return {{"Cube LUT (*.cube)", "cube"}, {"All files (*.*)", "*"}}; }

std::string TimeForName(std::string_view between) { return TimeStampText(CurrentLocalTime(), "", between); }

// The label's words joined by underscores.
std::string LabelForName(std::string_view label) {
    // A run of other characters gives one underscore, and none at the front: "Print 50/D (warm)"
    // becomes "Print_50_D_warm". Bytes outside ASCII count as separators too, which keeps the
    // suggested name plain.
    std::string name;
    for (const char character : label) {
        if (IsAsciiLetter(character) || IsAsciiDigit(character)) {
            name += character;
        } else if (!name.empty() && !name.ends_with('_')) {
            name += '_';
        }
    }
    // One pop is enough, since the loop never adds two underscores in a row.
    if (name.ends_with('_')) name.pop_back();
    return name.empty() ? "Still" : name;
}

}  // namespace

std::optional<std::string> SavePresetDialog() {
    return AskFileToSave({.title = "Save Kornavale Preset",
                          .filters = PresetFilters(),
                          .defaultExtension = "kornavalepreset",
                          .initialFolder = PresetsFolder(),
                          .suggestedName = "Kornavale_" + TimeForName("_")});
}

std::optional<std::string> LoadPresetDialog() {
    return AskFileToOpen(
        {.title = "Load Kornavale Preset", .filters = PresetFilters(), .initialFolder = PresetsFolder()});
}

std::optional<std::string> LoadLutDialog() {
    return AskFileToOpen({.title = "Load Creative LUT", .filters = CubeFilters(), .defaultExtension = "cube"});
}

std::optional<std::string> LutExportDialog(int points, std::uint64_t fingerprint) {
    // Folds the upper half onto the lower, so that all 64 bits affect the eight hex digits:
    // 0x0000000100000002 gives 1 ^ 2, hence "00000003".
    const std::string tag = PaddedText(static_cast<std::uint32_t>(fingerprint >> 32 ^ fingerprint), 8, 16);
    return AskFileToSave(
        {.title = "Export Kornavale LUT",
         .filters = CubeFilters(),
         .defaultExtension = "cube",
         .initialFolder = LutsFolder(),
         .suggestedName = "Kornavale_" + std::to_string(points) + "x_" + TimeForName("_") + "_" + tag + ".cube"});
}

std::optional<std::string> StillExportDialog(StillFormat format, std::string_view stockLabel) {
    const bool tiff = format == StillFormat::Tiff16;
    const std::string kind = tiff ? "TIFF" : "PNG";
    // The filter, the default extension and the suggested name all take this one value, so they
    // cannot disagree.
    const std::string extension = tiff ? "tiff" : "png";
    return AskFileToSave(
        {.title = "Export Kornavale Still",
         .filters = {{kind + " image (*." + extension + ")", extension}},
         .defaultExtension = extension,
         .initialFolder = StillsFolder(),
         .suggestedName = "Kornavale_" + LabelForName(stockLabel) + "_" + TimeForName("-") + "." + extension});
}

}  // namespace kornavale
