/*
 * Loads the built plug-in files into a test host and checks what After Effects and Premiere learn
 * before the first render: registration, setup flags, the about text and the parameter records.
 * EffectHost runs setup and keeps its status, so tests that refuse a call use it directly. The
 * parameter tests compare the records the host received with ParamTable and with the written
 * golden list.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "hosts/ae/built_file.h"
#include "support/golden_params.h"

namespace kornavale::adobe_host {
namespace {

// Memory that runs out inside the loaded file is the one result that no test here can bring about.
static_assert(Status::OutOfMemory == Code(4));

TEST(AeEntry, BothFilesRegisterTheEffectAndAskForTheDiscreteGpu) {
    // The lambda captures nothing, so it converts to the plain function pointer that the entry
    // takes; the stream travels as the token. Its REFUSED must come back from the entry, which
    // shows that the host's answer is passed on.
    const ae::RegisterEffect note = [](void* token, const char* name, const char* matchName, const char* category,
                                       const char* entry, int kind, int major, int minor, int reserved, const char*) {
        *static_cast<std::ostringstream*>(token) << name << '|' << matchName << '|' << category << '|' << entry << '|'
                                                 << major << '.' << minor << '|' << reserved << '|' << std::hex << kind;
        return REFUSED;
    };
    for (const SharedLibrary* file : {&AexFile(), &OfxFile()}) {
        std::ostringstream told;
        const auto entry = file->Find<decltype(ae::PluginDataEntryFunction2)>("PluginDataEntryFunction2");
        EXPECT_EQ(entry(&told, note, nullptr, "Host", "1"), REFUSED);
        // The kind comes last because std::hex stays in force on the stream. 65464b54 is the
        // letters eFKT, which the property list stores backwards as TKFe.
        EXPECT_EQ(told.str(), "Kornavale|KRNV Kornavale|Kornavale|EffectMain|13.29|8|65464b54");
        const EffectHost host(EffectIn(*file), AfterEffects);
        EXPECT_EQ(host.setupStatus, Status::Ok) << host.out.message;
        EXPECT_EQ(*file->Find<const std::uint32_t>("NvOptimusEnablementCuda"), 1u);
    }
}

TEST(AeEntry, SetsUpAfterEffectsForTheGpu) {
    const OpenHost host(AfterEffects, "");
    // The three numbers must agree with the property list, which holds them as little-endian
    // bytes: 01 88 14 00 there is 0x00148801 here. Change both together.
    EXPECT_EQ(host.out.version, 0x00148801u);
    EXPECT_EQ(host.out.flags, 0x02000006u);
    EXPECT_EQ(host.out.flags2, 0x2A001409u);
}

TEST(AeEntry, OffersPremiereFloatAlone) {
    OpenHost host(Premiere, "");
    // Premiere gets fewer bits than After Effects: 0x4 is absent from the flags and 0x22000001
    // from the second flags.
    EXPECT_EQ(host.out.flags, 0x02000002u);
    EXPECT_EQ(host.out.flags2, 0x08001408u);
    EXPECT_EQ(host.offeredFormats, std::vector{ae::PixelFormat::BgraFloat});
    EXPECT_TRUE(host.ledger.TakeDebts().empty());
}

TEST(AeEntry, ReportsAMissingSuite) {
    // The refusal is matched by the text of the call. Setup then adds 0x100 to the flags that
    // Premiere gets on success and leaves a message for the user.
    const EffectHost host(EffectIn(AexFile()), Premiere, {{"acquire PF Pixel Format Suite"}});
    EXPECT_EQ(host.setupStatus, Code(13));
    EXPECT_EQ(host.out.flags, 0x02000102u);
    EXPECT_STREQ(host.out.message, "Not able to acquire AEFX Suite.");
}

TEST(AeEntry, FillsTheAboutMessageAndNoMore) {
    OpenHost host(AfterEffects, "");
    // The marked bytes show a write that runs past the message. The text is longer than its field,
    // so it has to stop at 255 characters and a zero.
    host.out.gap2.fill(std::byte{1});
    EXPECT_EQ(host.Send(ae::Command::About), Status::Ok);
    EXPECT_TRUE(std::string_view(host.out.message).starts_with("Kornavale, v2.185\r\rKornavale — full 17-module"));
    EXPECT_EQ(std::strlen(host.out.message), 255u);
    EXPECT_EQ(host.out.gap2[0], std::byte{1});
}

TEST(AeEntry, IgnoresOtherCommands) {
    for (const int command : {-1, 2, 5, 10, 12, 14, 25, 34}) {
        // With null for every other argument, this passes only if the command is looked at before
        // any pointer is followed.
        EXPECT_EQ(EffectIn(AexFile())(ae::Command{command}, nullptr, nullptr, nullptr, nullptr, nullptr), Code(0));
    }
}

TEST(AeParams, FollowTheTableWithDistinctIds) {
    const OpenHost host(AfterEffects, "");
    const GoldenCounts written = CountGoldenParams();
    ASSERT_EQ(host.setupStatus, Status::Ok) << host.out.message;
    // These counts are asserted because the loop below indexes both the records and ParamTable by
    // them.
    ASSERT_EQ(host.out.paramCount, static_cast<int>(written.hostPositions));
    ASSERT_EQ(host.params.size(), written.hostPositions);
    // Indexed by the value of ParamKind, so the order has to follow that enumeration.
    constexpr int TYPE_OF_KIND[] = {10, 7, 4, 13, 14, 6};
    std::set<int> ids;
    std::map<int, int> slidersByDecimals;
    std::map<unsigned, int> rowsByFlags;
    // Position 0 is the host's own input layer, so position 1 belongs to row 0 of the table.
    for (std::size_t index = 1; index < written.hostPositions; ++index) {
        const ParamRow& row = ParamTable[index - 1];
        const ae::ParamDef& record = host.params[index];
        EXPECT_EQ(static_cast<int>(record.type), TYPE_OF_KIND[static_cast<int>(row.kind)]) << row.id;
        EXPECT_EQ(record.name, std::string(row.label).substr(0, 31));
        ids.insert(record.id);
        ++rowsByFlags[record.flags];
        if (row.kind == ParamKind::Float) ++slidersByDecimals[record.slider.precision];
        // Groups have no value, and their ids are not disk ids. The default of a point has two
        // parts and is checked in the next test.
        if (!row.HasValue() || row.kind == ParamKind::Point) continue;
        EXPECT_EQ(record.id, row.diskId);
        EXPECT_EQ(host.Get(static_cast<Param>(row.diskId)), static_cast<float>(row.HostDefault())) << row.id;
    }
    // Group ids and disk ids share one number space, where each row has its own.
    EXPECT_EQ(ids.size(), written.rows) << "a group id in hosts/ae/params_setup.cpp clashes with another id";
    // The set is sorted, so its last element is the highest id in use.
    EXPECT_LE(*ids.rbegin(), HIGHEST_ID_USED) << "HIGHEST_ID_USED in params/param_ids.h";
    for (const int retired : RETIRED_IDS) EXPECT_FALSE(ids.contains(retired)) << retired << " is retired";
    std::map<int, int> writtenSlidersByDecimals;
    std::map<unsigned, int> writtenRowsByFlags;
    // The tallies catch a precision or flag that differs from the written list, though not which
    // row has it.
    for (const GoldenParam& row : GoldenParams()) {
        ++writtenRowsByFlags[row.flags];
        if (row.kind == "float") ++writtenSlidersByDecimals[*row.decimals];
    }
    EXPECT_EQ(slidersByDecimals, writtenSlidersByDecimals);
    EXPECT_EQ(rowsByFlags, writtenRowsByFlags);
}

TEST(AeParams, HaveWhatOnlyTheseHostsNeed) {
    const OpenHost host(AfterEffects, "");
    const auto recordOf = [&](Param param) { return host.params[RowOf(param).hostIndex]; };
    const ae::FloatSliderDef ceiling = recordOf(Param::ManualCeiling).slider;
    EXPECT_EQ((std::array{ceiling.validMinimum, ceiling.sliderMinimum, ceiling.sliderMaximum, ceiling.validMaximum}),
              (std::array<float, 4>{100, 100, 10000, 50000}));
    const ae::PointDef point = recordOf(Param::SamplePoint).point;
    // Points are percentages in 16.16 fixed point, measured from the top left: 50 << 16 is half
    // way across, and 40 << 16 is 40 percent down, or 0.6 up from the bottom.
    EXPECT_EQ((std::array{point.defaultX, point.defaultY}), (std::array{50 << 16, 40 << 16}));
    const ae::PopupDef output = recordOf(Param::Output).popup;
    EXPECT_EQ(output.defaultValue, 3);
    EXPECT_EQ(output.choiceCount, 10);
    EXPECT_EQ(host.params[4].id, 439);
    EXPECT_EQ(host.params.back().id, std::stoi(GoldenParams().back().group)) << "the last group's end";
}

TEST(AeParams, StopAtTheFirstThatTheHostRefuses) {
    const EffectHost host(EffectIn(AexFile()), AfterEffects, {.nth = 9});
    EXPECT_EQ(host.setupStatus, REFUSED);
    // The ten entries are position 0 and nine parameters. The count stays 0 because setup ends
    // before it reports a total.
    EXPECT_EQ(host.params.size(), 10u);
    EXPECT_EQ(host.out.paramCount, 0);
}

}  // namespace
}  // namespace kornavale::adobe_host
