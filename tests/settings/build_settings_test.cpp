/*
 * Turns arrays of host parameters into render settings and checks the outcome where the input is
 * odd. A layout that does not match has to bypass rendering from then on, an output choice outside
 * the list has to fall back to the working log, and each checkbox has to be accounted for in
 * exactly one of two lists.
 */
#include "settings/build_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "chain/modules.h"
#include "pictures/chart.h"
#include "support/direct_render.h"

namespace kornavale {
namespace {

RenderSettings Built(const HostParamArray& params) {
    RenderSettings settings;
    BuildRenderSettings(params, settings);
    FinalizeSettingsForFrame(settings, {40, 24});
    return settings;
}

// The order matters, since the verdict outlasts the array that caused it. Good defaults first
// build without a bypass, one changed slot then brings it on, and good defaults built after that
// must still be bypassed and give back the source.
bool MismatchBypassesForGood() {
    constexpr int FIRST_GROUP_START = 4;
    HostParamArray slipped = HostParamArray::Defaults();
    if (Built(slipped).bypass) return false;
    slipped.layout[FIRST_GROUP_START] = HostSlot::Value;
    if (!Built(slipped).bypass) return false;

    RenderSettings later = Built(HostParamArray::Defaults());
    const Picture source = ChartFrame(later.frame, 0);
    return later.bypass && RenderDirectly(later, source) == source;
}

// A new checkbox is either a module's switch, which MODULES has to name, or one of a module's or a view's settings.
TEST(Modules, NameEveryCheckboxThatSwitchesOne) {
    using enum Param;
    constexpr Param SETTINGS[] = {AutoCameraRange, HighQuality,        ShowToneCurves, UseSkinPicker, HoldMidGray,
                                  AnamorphicWeave, MonochromaticGrain, AnimateGrain,   AnimateDirt,   AnimateFlicker};
    for (const ParamRow& row : ParamTable) {
        if (row.kind != ParamKind::Checkbox) continue;
        const auto param = static_cast<Param>(row.diskId);
        const bool switches = std::ranges::count(MODULES, param, &Module::switchParam) > 0;
        // This fails both ways: a checkbox in neither list gives false and false, one in both
        // gives true and true.
        EXPECT_NE(switches, IsAmong(param, SETTINGS))
            << row.label << ": add it to MODULES in chain/modules.h, or to the settings here";
    }
}

// In a process of its own, since the verdict lasts as long as the process.
TEST(ParamLayoutDeathTest, AMismatchReturnsTheSourceFromThenOn) {
    EXPECT_EXIT(std::_Exit(MismatchBypassesForGood() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(BuildRenderSettings, TakesAnOutputOutsideTheListAsNoTransform) {
    for (const double item : {0.0, 11.0, -3.0}) {
        HostParamArray params = HostParamArray::Defaults();
        params.Set(Param::Output, item);
        EXPECT_EQ(Built(params).output.id, Output::WorkingLog) << item;
    }
}

}  // namespace
}  // namespace kornavale
