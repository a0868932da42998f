// The parameters as an OpenFX host reads them, held against the list written down by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ofx_host/host.h"
#include "support/golden_params.h"

namespace kornavale::ofx_host {
namespace {

// The list's kinds in OpenFX's words. Groups end where their children do, so they have no row of their own.
const std::map<std::string, std::string> OFX_TYPES = {{"float", "OfxParamTypeDouble"},
                                                      {"choice", "OfxParamTypeChoice"},
                                                      {"checkbox", "OfxParamTypeBoolean"},
                                                      {"point", "OfxParamTypeDouble2D"},
                                                      {"group-start", "OfxParamTypeGroup"}};

// Where OpenFX differs from the list: a slider that ten steps of its own decimals would not cross shows one more.
const std::map<std::string, int> OFX_DIGITS = {{"p128", 1}};
// The standard allows only digits above 0, so whole numbers show one decimal.
constexpr int FEWEST_OFX_DIGITS = 1;

// The exception wins over the row. Otherwise 0 decimals become 1, and 3 stay 3. The row must have
// decimals, so this is called for float rows only.
int OfxDigits(const GoldenParam& row) {
    const auto exception = OFX_DIGITS.find(row.id);
    return exception == OFX_DIGITS.end() ? std::max(*row.decimals, FEWEST_OFX_DIGITS) : exception->second;
}

// Splits the list at its bars: "3|5|7" gives three items, text without a bar gives one, and empty
// text gives one empty item.
Values Joined(const std::string& choices) {
    Values items;
    std::string_view rest = choices;
    // Each round cuts off one item and its bar. What remains after the last bar is added below the
    // loop.
    for (std::size_t bar; (bar = rest.find('|')) != rest.npos; rest.remove_prefix(bar + 1)) {
        items.emplace_back(std::string(rest.substr(0, bar)));
    }
    items.emplace_back(std::string(rest));
    return items;
}

// Keeps the numbers as doubles. A Value also compares the type it holds, so an int 1 would not
// equal a double 1.0.
Values Numbers(const std::vector<double>& numbers) { return {numbers.begin(), numbers.end()}; }

// An empty label list reads as empty text, but a parameter without the property makes at() throw.
std::string LabelOf(const Parameter& parameter) {
    const Values& label = parameter.properties.at("OfxPropLabel");
    return label.empty() ? "" : std::get<std::string>(label.at(0));
}

// Holds one defined parameter against its row: type and label for all kinds, the parent for all
// but groups, then the values that its kind has.
void ExpectDefined(const GoldenParam& row, const Parameter& parameter) {
    const Properties& properties = parameter.properties;
    // An absent property reads as an empty list, so a missing value fails its comparison instead
    // of throwing. It also lets a parameter outside any group match a row with an empty group.
    const auto property = [&](const char* name) {
        const auto found = properties.find(name);
        return found == properties.end() ? Values() : found->second;
    };
    // A kind that the table above lacks makes at() throw, so a new kind in the list cannot pass
    // unchecked.
    EXPECT_EQ(parameter.type, OFX_TYPES.at(row.kind));
    EXPECT_TRUE(row.LabelFits(LabelOf(parameter))) << LabelOf(parameter);
    if (!row.IsGroup()) {
        EXPECT_EQ(property("OfxParamPropParent"), row.group.empty() ? Values() : Values{row.group});
    }
    if (row.kind == "float") {
        // The slider's ends must equal the hard limits, so both pairs are held to the same
        // numbers.
        for (const char* name : {"OfxParamPropMin", "OfxParamPropDisplayMin"}) {
            EXPECT_EQ(property(name), Values{*row.minimum}) << name;
        }
        for (const char* name : {"OfxParamPropMax", "OfxParamPropDisplayMax"}) {
            EXPECT_EQ(property(name), Values{*row.maximum}) << name;
        }
        EXPECT_EQ(property("OfxParamPropDefault"), Numbers(row.defaults));
        EXPECT_EQ(property("OfxParamPropDigits"), Values{OfxDigits(row)});
    } else if (row.kind == "choice") {
        EXPECT_EQ(property("OfxParamPropChoiceOption"), Joined(row.choices));
        // The row keeps its defaults as doubles, but choices and checkboxes hold ints, so without
        // the cast equal numbers would differ.
        EXPECT_EQ(property("OfxParamPropDefault"), Values{static_cast<int>(row.defaults.at(0))});
    } else if (row.kind == "checkbox") {
        EXPECT_EQ(property("OfxParamPropDefault"), Values{static_cast<int>(row.defaults.at(0))});
    } else if (row.kind == "point") {
        EXPECT_EQ(property("OfxParamPropDefault"), Numbers(row.defaults));
        EXPECT_EQ(property("OfxParamPropDefaultCoordinateSystem"), Values{"OfxParamCoordinatesNormalised"});
    }
}

// Walks the list once, checking each definition and noting its id, then compares the whole order.
// A parameter that the list lacks passes the loop but fails that last comparison.
TEST(OfxDefinitions, HoldTheWrittenListInItsOrder) {
    const Host host(*OfxGetPlugin(0));
    const Effect& effect = host.Descriptor();
    std::vector<std::string> expectedOrder;
    for (const GoldenParam& row : GoldenParams()) {
        if (row.kind == "group-end") continue;
        expectedOrder.push_back(row.id);
        // Names the row in failures raised inside ExpectDefined(), which does not print the id
        // itself.
        SCOPED_TRACE(row.id);
        const auto defined = effect.parameters.find(row.id);
        // Must be an ASSERT, as the iterator is dereferenced next.
        ASSERT_NE(defined, effect.parameters.end());
        ExpectDefined(row, defined->second);
    }
    // The page is not in the list and is defined after all of its rows.
    expectedOrder.emplace_back("pMain");
    EXPECT_EQ(effect.definitionOrder, expectedOrder);
}

}  // namespace
}  // namespace kornavale::ofx_host
