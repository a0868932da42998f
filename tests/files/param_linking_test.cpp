/*
 * Runs ParamLinking once for each control that has a value, against a recording host, and compares
 * what was written with tables of disk ids. The first test covers edits that switch a module on,
 * the second those that turn a preset into manual values.
 */
#include "files/param_linking.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace kornavale {
namespace {

// Each control that sets others when it is edited, with what it sets.
std::map<int, ValuesByDiskId> LinksWith(const ValuesByDiskId& values) {
    std::map<int, ValuesByDiskId> links;
    for (const ParamRow& row : ParamTable) {
        if (!row.HasValue()) continue;
        // A new host for each control, so that what one edit writes cannot show up under another.
        RecordingHost host;
        for (const auto& [diskId, value] : values) host.values.Set(static_cast<Param>(diskId), value);
        ParamLinking(static_cast<Param>(row.diskId), host.Accessor());
        // Controls that write nothing get no entry, so comparing the whole map also proves that
        // the rest stay silent.
        if (!host.written.empty()) links[row.diskId] = host.written;
    }
    return links;
}

TEST(ParamLinking, SwitchesOnOnlyAModuleThatIsOff) {
    std::map<int, ValuesByDiskId> expected;
    EXPECT_EQ(LinksWith({{336, 1}, {7, 1}, {458, 2}, {32, 1}, {58, 1}}), expected);

    for (const int diskId : {390, 3, 25, 27, 28, 29, 19, 206, 207, 208, 209, 210, 211, 212, 213, 214, 414, 415}) {
        expected[diskId] = {{336, 1}};
    }
    for (const int diskId : {456, 457, 8, 338, 339, 340, 12, 13}) expected[diskId] = {{7, 1}};
    EXPECT_EQ(LinksWith({{336, 0}, {7, 0}, {458, 1}, {32, 1}, {58, 1}}), expected);
    // Control 458 switches 7 on when it holds 2, but not when it holds 1.
    expected[458] = {{7, 1}};
    EXPECT_EQ(LinksWith({{336, 0}, {7, 0}, {458, 2}, {32, 1}, {58, 1}}), expected);
}

TEST(ParamLinking, CopiesAPresetIntoTheOtherManualControls) {
    const ValuesByDiskId subtleVignette = {{32, 1}, {33, 0.25}, {35, 2.5}, {36, 0.45}, {37, 1}};
    const ValuesByDiskId wornPrint = {{58, 1}, {59, 2.8}, {60, 2}, {61, 1.6}, {129, 0.8}, {130, 0.25}};
    const auto links = LinksWith({{336, 1}, {7, 1}, {32, 2}, {58, 4}});
    EXPECT_EQ(links.size(), 9u);
    for (const auto& [edited, written] : links) {
        ValuesByDiskId expected = subtleVignette.contains(edited) ? subtleVignette : wornPrint;
        // Checks that the edited control belongs to the preset's table and takes it out, because
        // it must not be written itself. An edit of 33 thus has to set 32 to 1 and fill in 35, 36
        // and 37.
        EXPECT_EQ(expected.erase(edited), 1u);
        EXPECT_EQ(written.size(), expected.size());
        for (const auto& [diskId, value] : expected) EXPECT_NEAR(written.at(diskId), value, 1e-6) << diskId;
    }
}

}  // namespace
}  // namespace kornavale
