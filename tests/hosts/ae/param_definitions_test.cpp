// The parameters as After Effects receives them, held against the list written down by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "hosts/ae/built_file.h"
#include "support/golden_params.h"

namespace kornavale::adobe_host {
namespace {

// The list's kinds by After Effects' numbers for them.
const std::map<std::string, int> AE_TYPES = {{"float", 10},       {"choice", 7},     {"checkbox", 4},
                                             {"group-start", 13}, {"group-end", 14}, {"point", 6}};

// After Effects' own forms, where its definitions differ from the list.
constexpr int CEILING = 466;
constexpr float CEILING_SLIDER_MAXIMUM = 10000;  // the typed range stays the list's

// A point's default is a percentage of the layer from its top left corner; the list's is a fraction from the bottom.
ae::Fixed PercentAcross(double fraction) { return static_cast<ae::Fixed>(std::lround(100 * fraction * 65536)); }
ae::Fixed PercentDown(double fractionUp) { return PercentAcross(1 - fractionUp); }

int ChoiceCount(const std::string& choices) { return 1 + static_cast<int>(std::ranges::count(choices, '|')); }

void ExpectDefined(const GoldenParam& row, const ae::ParamDef& definition) {
    EXPECT_EQ(static_cast<int>(definition.type), AE_TYPES.at(row.kind));
    // Groups have numbers of their own, where parameters have their disk ids.
    EXPECT_EQ(definition.id, row.IsGroup() ? std::stoi(row.group) : row.DiskId());
    EXPECT_TRUE(row.LabelFits(definition.name)) << definition.name;
    EXPECT_EQ(definition.flags, row.flags);
    if (row.kind == "float") {
        const ae::FloatSliderDef& slider = definition.slider;
        const auto written = static_cast<float>(row.defaults.at(0));
        EXPECT_EQ(slider.value, double{written});
        EXPECT_EQ(slider.defaultValue, written);
        EXPECT_EQ(slider.validMinimum, static_cast<float>(*row.minimum));
        EXPECT_EQ(slider.validMaximum, static_cast<float>(*row.maximum));
        EXPECT_EQ(slider.sliderMinimum, static_cast<float>(*row.minimum));
        EXPECT_EQ(slider.sliderMaximum,
                  row.DiskId() == CEILING ? CEILING_SLIDER_MAXIMUM : static_cast<float>(*row.maximum));
        EXPECT_EQ(slider.precision, *row.decimals);
    } else if (row.kind == "choice") {
        const ae::PopupDef& popup = definition.popup;
        const int item = static_cast<int>(row.defaults.at(0)) + 1;  // counted from 1
        EXPECT_EQ(popup.value, item);
        EXPECT_EQ(popup.defaultValue, item);
        EXPECT_EQ(popup.choiceCount, ChoiceCount(row.choices));
        EXPECT_STREQ(popup.choices, row.choices.c_str());
    } else if (row.kind == "checkbox") {
        EXPECT_EQ(definition.checkbox.value, row.defaults.at(0));
        EXPECT_EQ(definition.checkbox.defaultValue, row.defaults.at(0));
        EXPECT_STREQ(definition.checkbox.caption, "");
    } else if (row.kind == "point") {
        const ae::PointDef& point = definition.point;
        EXPECT_EQ(point.x, PercentAcross(row.defaults.at(0)));
        EXPECT_EQ(point.defaultX, PercentAcross(row.defaults.at(0)));
        EXPECT_EQ(point.y, PercentDown(row.defaults.at(1)));
        EXPECT_EQ(point.defaultY, PercentDown(row.defaults.at(1)));
        EXPECT_EQ(point.restrictBounds, 1);
    }
}

TEST(AeDefinitions, HoldTheWrittenListInItsOrder) {
    const OpenHost host(AfterEffects, "");
    const std::vector<GoldenParam>& rows = GoldenParams();
    const std::size_t positions = CountGoldenParams().hostPositions;
    ASSERT_EQ(host.params.size(), positions);
    EXPECT_EQ(host.out.paramCount, static_cast<int>(positions));
    for (std::size_t position = 1; position < host.params.size(); ++position) {
        const GoldenParam& row = rows[position - 1];
        SCOPED_TRACE(row.id.empty() ? "end of a group at " + std::to_string(position) : row.id);
        EXPECT_EQ(row.position, static_cast<int>(position));
        ExpectDefined(row, host.params[position]);
    }
}

}  // namespace
}  // namespace kornavale::adobe_host
