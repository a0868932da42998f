/*
 * Turns settings into preset text, parses it and applies the result to a recording host, which
 * shows what a host would receive under which disk ID. The parser keeps what a line says, brought
 * to today's units; fitting a value to its parameter, or dropping it, is left to applying. No
 * preset at all means a refused header or an unread file, while an empty preset means an accepted
 * header with no usable lines.
 */
#include "files/preset_file.h"

#include <gtest/gtest.h>

#include <set>

#include "chain/modules.h"
#include "desktop/scratch_folder.h"
#include "desktop/scripted_user.h"
#include "files/factory_presets.h"
#include "support/golden_params.h"
#include "support/recording_host.h"

namespace kornavale {
namespace {

const std::string HEADER = "KORNAVALEPRESET 4\n";

// A refused text makes value() throw, so it cannot pass for a preset that changes nothing.
ValuesByDiskId Applied(const std::optional<Preset>& preset) {
    RecordingHost host;
    PresetApply(preset.value(), host.Accessor());
    return host.written;
}

TEST(PresetFile, CarriesTheWholeGradeAndNothingElseUnderADecimalComma) {
    const DecimalCommaLocale locale;
    RecordingHost saved;
    for (const ParamRow& row : ParamTable) {
        // Three eighths of the 0 to 100 range of d389 is exactly 37.5, which must be written with
        // a point although the locale uses a comma.
        if (row.kind == ParamKind::Float) saved.values.Set(row, row.minimum + (row.maximum - row.minimum) * 0.375);
        if (row.kind == ParamKind::Choice) saved.values.Set(row, ChoiceCount(row));
        if (row.kind == ParamKind::Checkbox) saved.values.Set(row, 1 - row.defaultValue);
    }
    const std::string text = PresetText(saved.Accessor());
    EXPECT_TRUE(text.starts_with(HEADER + "# Kornavale 2.185.1 grade preset \xE2\x80\x94 disk-ID keyed, host-portable\n"
                                          "# (spatial-stage params included; diagnostics/action params are not)\n"
                                          "d389=37.5\nd2=6\n"))
        << text;

    const ValuesByDiskId loaded = Applied(ParsePreset(text));
    std::set<int> leftOut;
    for (const ParamRow& row : ParamTable) {
        if (!row.HasValue()) continue;
        if (loaded.contains(row.diskId)) {
            EXPECT_FLOAT_EQ(loaded.at(row.diskId), saved.values.Get(row)) << row.label;
        } else {
            leftOut.insert(row.diskId);
        }
    }
    EXPECT_EQ(leftOut,
              (std::set{311, 312, 313, 393, 394, 402, 426, 428, 436, 437, 438, 444, 458, 459, 460, 461, 462, 465}));
    // Given the list above, equal counts rule out loaded IDs that belong to no value row. The next
    // check shows that applying dropped or merged no parsed entry.
    EXPECT_EQ(loaded.size(), CountGoldenParams().values - leftOut.size());
    EXPECT_EQ(ParsePreset(text)->size(), loaded.size());
}

TEST(PresetFile, NeedsAKnownHeaderFirst) {
    // A line too long to read is the first content line, even where it starts as a comment or as the header.
    const std::string tooLong(1023, ' ');
    const std::string invalid[] = {"",
                                   "# only a comment\n",
                                   "KORNAVALEPRESET 5\nd7=1",
                                   "KORNAVALEPRESET 0",
                                   "KORNAVALEPRESET\n",
                                   "d7=1\nKORNAVALEPRESET 4\n",
                                   "#" + tooLong + "\n" + HEADER,
                                   "KORNAVALEPRESET 4" + tooLong};
    for (const std::string& text : invalid) {
        EXPECT_EQ(ParsePreset(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParsePreset(" \r\n\t# note\nKORNAVALEPRESET 2 draft\r\n"), Preset{});
    EXPECT_EQ(ParsePreset(tooLong.substr(1) + "\n#" + tooLong.substr(2) + "\n" + HEADER), Preset{});
    EXPECT_EQ(PresetReader("no such file"), std::nullopt);
}

TEST(PresetFile, PassesOverBadLines) {
    // IDs run from 1 to 99999, and nothing may stand between the ID and its equals sign. Text
    // after the number is ignored, so d27 below still reads 1.5.
    const std::string bad = "d0=1\nd100000=1\nd8 = 1\nd8=\nd8=x\n8=1\nKORNAVALEPRESET 1\n";
    // This line has 1022 characters and is still read. Its second copy below has one space more
    // and is passed over, so {3, 2} comes out once.
    const std::string longest = "d3=2" + std::string(1018, ' ');
    EXPECT_EQ(ParsePreset(HEADER + bad + longest + "\n" + longest + " \n \td27=1.5 points\r\nd99999=-2"),
              (Preset{{3, 2}, {27, 1.5}, {99999, -2}}));

    std::string many = HEADER;
    for (int line = 0; line < 600; ++line) many += "d8=1\n";
    // Repeated IDs stay separate entries, so 600 equal lines show the limit of 512.
    EXPECT_EQ(ParsePreset(many)->size(), 512u);
}

TEST(PresetFile, BringsOlderVersionsToTodaysUnits) {
    const std::map<double, std::vector<int>> version1Factors = {
        {1, {8}},
        {40, {27, 28, 29}},
        {100, {209, 210, 211, 212, 213, 214, 346, 367, 374, 272, 273, 144, 59, 61, 25}},
        {1000, {12, 13, 204, 140, 206, 147}}};
    for (const auto& [factor, diskIds] : version1Factors) {
        for (const int diskId : diskIds) {
            for (const int version : {1, 2, 3, 4}) {
                // For example, d27=0.25 becomes 10 in version 1 only, while d25=0.25 becomes 25 in
                // versions 1 to 3 and stays 0.25 in version 4.
                const bool migrates = version == 1 || (diskId == 25 && version < 4);
                const std::string text =
                    "KORNAVALEPRESET " + std::to_string(version) + "\nd" + std::to_string(diskId) + "=0.25";
                EXPECT_EQ(ParsePreset(text), (Preset{{diskId, migrates ? 0.25 * factor : 0.25}})) << text;
            }
        }
    }
}

TEST(PresetFile, NoValueOutOfRangeReachesTheHost) {
    const double lastStock = GoldenParamLabelled("Stock (Negative)").ItemCount();  // counted from 1, as files hold it
    // Choices are rounded and held to their items, so 2.5 gives 3 and NaN gives the first. A
    // checkbox is on for -0.1 but off for NaN. A value under 231 reaches the host as 466, and 426,
    // which saving leaves out, is not written even when a file names it.
    const std::pair<const char*, ValuesByDiskId> cases[] = {
        {"d390=99", {{390, lastStock}}}, {"d390=-3", {{390, 1}}},
        {"d390=2.5", {{390, 3}}},        {"d390=1e300", {{390, lastStock}}},
        {"d390=nan", {{390, 1}}},        {"d7=nan", {{7, 0}}},
        {"d7=-0.1", {{7, 1}}},           {"d389=inf", {{389, 100}}},
        {"d389=-1e999", {{389, 0}}},     {"d231=400", {{466, 400}}},
        {"d426=2\nd462=3", {}},          {"d9999=1", {}},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(Applied(ParsePreset(HEADER + body)), expected) << body;
}

TEST(FactoryPresets, SwitchTheLookOffAndSpareTheUsersEdits) {
    const ScratchFolder folder;
    EXPECT_EQ(FactoryPresetInstaller(folder.Path()), 2);
    ValuesByDiskId expected;
    for (const Module& module : MODULES) {
        const ParamRow& row = RowOf(module.switchParam);
        expected[row.diskId] = row.kind == ParamKind::Choice ? 1 : 0;  // a choice's first item is "off"
    }
    EXPECT_EQ(Applied(PresetReader(folder.Path("Neutral (Verified).kornavalepreset"))), expected);
    // This preset holds no line for disk ID 7, so loading it leaves the host's value there alone.
    expected.erase(7);
    expected[47] = expected[93] = 1;
    EXPECT_EQ(Applied(PresetReader(folder.Path("Grain and Halation Only.kornavalepreset"))), expected);

    folder.Write("Neutral (Verified).kornavalepreset", "edited");
    // A second run writes neither the edited file nor the untouched one.
    EXPECT_EQ(FactoryPresetInstaller(folder.Path()), 0);
    EXPECT_EQ(folder.Read("Neutral (Verified).kornavalepreset"), "edited");
}

}  // namespace
}  // namespace kornavale
