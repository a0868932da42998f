// The manual's tables of controls, held to the written parameter list: what a user reads there is what hosts show.
#include "support/manual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "support/golden_params.h"

namespace kornavale {
namespace {

// One row as the manual writes it, or as it should be written. The line serves the failure
// messages and stays 0 in a control made by Expected.
struct ManualControl {
    std::string label, range, defaultText;
    int line = 0;
};

// Every row of a table headed Control, pID, Range, Default, by pID.
std::multimap<std::string, ManualControl> ManualControls() {
    // A multimap, so that a pID which is listed twice keeps both rows and the test can report it.
    std::multimap<std::string, ManualControl> controls;
    for (const ManualTable& table : ManualTables()) {
        const int control = table.Column("Control"), id = table.Column("pID"), range = table.Column("Range"),
                  byDefault = table.Column("Default");
        // Column gives a negative number for a heading that the table lacks, so tables about other
        // things are passed over.
        if (control < 0 || id < 0 || range < 0 || byDefault < 0) continue;
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            // The cells are picked by the position of their headings, so a row must have a cell
            // under each of the four.
            const std::vector<std::string>& cells = table.rows[row];
            std::string label = cells[control];
            // Takes the two asterisks off each end, so a bold label compares like a plain one. One
            // of 12 characters keeps the 8 in the middle.
            if (label.starts_with("**") && label.ends_with("**")) label = label.substr(2, label.size() - 4);
            controls.insert(
                {cells[id], {label, cells[range], cells[byDefault], table.line + 2 + static_cast<int>(row)}});
        }
    }
    return controls;
}

// The list holds some numbers as a host's single-precision value: 0.8999999761581421 for 0.9.
std::string Written(double number) {
    char text[32];
    // to_chars gives the shortest text that reads back as the same float, which is why the number
    // is narrowed first. It writes no closing zero, so the string is built up to the end that it
    // returns.
    return {text, std::to_chars(text, text + sizeof text, static_cast<float>(number)).ptr};
}

// The whole text must be a number: 1.50 equals 1.5, but an empty cell or one with a unit after the
// number does not match. Both sides are compared as floats, so 0.9 matches the list's
// 0.8999999761581421.
bool SameNumber(const std::string& text, double number) {
    float read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && end == text.data() + text.size() && read == static_cast<float>(number);
}

bool SameRange(const std::string& text, double least, double most) {
    const std::vector<std::string> ends = SplitList(text, " to ");
    // Any number of ends other than two is no range, and this is checked before either is read.
    return ends.size() == 2 && SameNumber(ends[0], least) && SameNumber(ends[1], most);
}

// A fraction of 0.5 becomes 50%.
std::string Percent(double fraction) { return Written(fraction * 100) + "%"; }

// What the manual should say of a control, as it says it.
ManualControl Expected(const GoldenParam& param) {
    ManualControl expected = {.label = param.label};
    if (param.kind == "float") {
        // A float row must have both limits, as they are read without a check here and in Agrees.
        expected.range = Written(*param.minimum) + " to " + Written(*param.maximum);
        expected.defaultText = Written(param.defaults.at(0));
    } else if (param.kind == "choice") {
        const std::vector<std::string> items = SplitList(param.choices, "|");
        // Puts a semicolon between items and none before the first, so the list's A|B reads as A;
        // B.
        for (std::size_t item = 0; item < items.size(); ++item) expected.range += (item ? "; " : "") + items[item];
        // The default of a choice is the index of its item, counted from zero. One outside the
        // list throws and so fails the test.
        expected.defaultText = items.at(static_cast<std::size_t>(param.defaults.at(0)));
    } else if (param.kind == "checkbox") {
        expected.range = "on, off";
        expected.defaultText = param.defaults.at(0) ? "on" : "off";
    } else {
        // Whatever is no float, choice or checkbox is taken for a point, whose default is two
        // fractions of the frame. Groups must not get this far, and the test skips them
        // beforehand.
        expected.range = "the frame";
        expected.defaultText = Percent(param.defaults.at(0)) + " across, " + Percent(param.defaults.at(1)) + " up";
    }
    return expected;
}

// A slider's numbers may be written in any form that reads back as the same.
bool Agrees(const GoldenParam& param, const ManualControl& written, const ManualControl& expected) {
    // Choices, checkboxes and points are compared as text, to the letter.
    if (param.kind != "float") return written.range == expected.range && written.defaultText == expected.defaultText;
    return SameRange(written.range, *param.minimum, *param.maximum) &&
           SameNumber(written.defaultText, param.defaults.at(0));
}

// Checks both directions: each control in the list has one row that agrees with it, and each row
// in the manual belongs to a control in the list.
TEST(Manual, ListsEveryControlWithItsRangeAndDefault) {
    const std::multimap<std::string, ManualControl> controls = ManualControls();
    for (const GoldenParam& param : GoldenParams()) {
        if (param.IsGroup()) continue;
        const std::string control = param.id + " (" + param.label + ")";
        const auto [first, last] = controls.equal_range(param.id);
        // An empty range has no row to read, so the loop must go on to the next control before
        // first is used.
        if (first == last) {
            ADD_FAILURE() << control << " is missing from the manual";
            continue;
        }
        // With several rows this fails, but the first of them is still compared, so one run can
        // report both faults.
        EXPECT_EQ(std::distance(first, last), 1) << control << " has more than one row in the manual";
        const ManualControl& written = first->second;
        const ManualControl expected = Expected(param);
        EXPECT_TRUE(param.LabelFits(written.label) && Agrees(param, written, expected))
            << control << " differs in the manual's line " << written.line << ":\n  it says   " << written.label
            << " | " << written.range << " | " << written.defaultText << "\n  it should " << expected.label << " | "
            << expected.range << " | " << expected.defaultText;
    }
    for (const auto& [id, written] : controls) {
        const bool known =
            std::ranges::any_of(GoldenParams(), [&](const GoldenParam& param) { return param.id == id; });
        EXPECT_TRUE(known) << "the manual's line " << written.line << " lists " << id << ", which is no control";
    }
}

}  // namespace
}  // namespace kornavale
