// The manual's table of stocks names the colour each stock gives a grey ramp; this holds those words to the render.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "chain/colour_chain.h"
#include "params/param_table.h"
#include "support/direct_render.h"
#include "support/manual.h"

namespace kornavale {
namespace {

// The ramp as the manual measures it: shot in ACEScct, at the default Print Strength and Output.
constexpr char ACESCCT_CAMERA_AND_FILM[] = "p428=2 p336=1 p390=";
// Each stop doubles the light, so these four stand for 0.045, 0.18, 0.72 and 1.44 in scene light.
constexpr int SHADOWS = -2, MID_GREY = 0, HIGHLIGHTS = 2, BRIGHTER_HIGHLIGHTS = 3;  // in stops from mid grey

struct NamedHue {
    std::string_view word;
    double degrees;
};
// Degrees on the usual hexagonal hue circle, with red at 0. The words are unevenly spaced: with
// the tolerance below, 45 fits both "warm" and "yellow", while 260 lies between "blue" and
// "magenta" and fits neither.
constexpr NamedHue HUES[] = {{"red", 0},          {"warm", 30},  {"yellow", 60}, {"yellow-green", 90}, {"green", 120},
                             {"cyan-green", 150}, {"cyan", 180}, {"blue", 225},  {"magenta", 300}};
// A word fits a hue as far as its neighbours' words, which fit it too.
constexpr double HUE_TOLERANCE = 30;
// Of 255, between the largest channel and the smallest.
constexpr int MOST_SPREAD_OF_NEUTRAL = 6, LEAST_SPREAD_OF_A_TINT = 4;

using Rgb8 = std::array<int, 3>;

// Takes one grey through the whole chain. The item number completes the settings text, so item 3
// ends it in "p390=3", and the light is encoded as ACEScct first because the settings declare the
// input to be that.
Rgb8 PrintedGrey(int stockItem, int stops) {
    const RenderSettings settings = SettingsOf(ACESCCT_CAMERA_AND_FILM + std::to_string(stockItem));
    const float light = 0.18f * std::exp2(static_cast<float>(stops));
    const Rgb<float> code = Grey(WsLinearToLog(light, PlanWorkingSpace(WorkingSpace::AcesCct)));
    const Rgb<float> shown = ChainPointEvaluator(settings, code, ChainReadingPoint::Output);
    const auto eightBit = [](float level) {
        // Clamping comes before scaling, so light beyond the display's range lands on 0 or 255. A
        // level of 0.5 gives 127.5 and rounds to 128.
        return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255));
    };
    return {eightBit(shown.r), eightBit(shown.g), eightBit(shown.b)};
}

// The channels must not all be equal, or the spread it divides by is zero; Fits turns such colours
// away first. When two channels tie for the largest, either branch gives the same angle.
double HueDegrees(const Rgb8& c) {
    const int largest = std::ranges::max(c), spread = largest - std::ranges::min(c);
    const double sixths = largest == c[0]   ? static_cast<double>(c[1] - c[2]) / spread
                          : largest == c[1] ? 2.0 + static_cast<double>(c[2] - c[0]) / spread
                                            : 4.0 + static_cast<double>(c[0] - c[1]) / spread;
    // The sector around red can come out negative. For (120, 90, 118) the sixths are -28 / 30, or
    // -56 degrees, which becomes 304.
    return std::fmod(60 * sixths + 360, 360);
}

bool Fits(const std::string& word, const Rgb8& c) {
    const int spread = std::ranges::max(c) - std::ranges::min(c);
    // A spread of 4 to 6 may be called neutral or given a tint's name, so a barely coloured grey
    // does not fail on the choice of word.
    if (word == "neutral") return spread <= MOST_SPREAD_OF_NEUTRAL;
    const auto named = std::ranges::find(HUES, word, &NamedHue::word);
    if (named == std::end(HUES) || spread < LEAST_SPREAD_OF_A_TINT) return false;
    const double apart = std::abs(HueDegrees(c) - named->degrees);
    // Measures the shorter way round the circle: a hue of 350 is 350 from red's 0 one way but 10
    // the other, and so fits.
    return std::min(apart, 360 - apart) <= HUE_TOLERANCE;
}

void ExpectFits(const std::string& stock, const char* part, int stops, const std::string& word) {
    // Stock items count from 1 in the settings, which leaves 0 free to mean that no label matched.
    const int item = [&] {
        const ParamRow& row = RowOf(Param::Stock);
        for (int index = 0; index < ChoiceCount(row); ++index) {
            if (ChoiceLabel(row, index) == stock) return index + 1;
        }
        return 0;
    }();
    // A failed assertion returns from this function only, so the remaining words and stocks are
    // still checked.
    ASSERT_GT(item, 0) << "the manual's table of stocks names " << stock << ", which is no stock";
    const Rgb8 c = PrintedGrey(item, stops);
    EXPECT_TRUE(Fits(word, c)) << "the manual calls the " << part << " (" << stops << " stops) of " << stock << " "
                               << word << ", but they render (" << c[0] << ", " << c[1] << ", " << c[2] << ")";
}

const ManualTable& StockTable() {
    for (const ManualTable& table : ManualTables()) {
        // The stock names must be in the very first column, because the test reads them as row[0].
        if (table.Column("Stock") == 0 && table.Column("Highlights") > 0) return table;
    }
    throw std::runtime_error("the manual has no table of stocks");
}

TEST(StockTable, NamesTheColourThatEachStockGivesAGreyRamp) {
    const ManualTable& table = StockTable();
    const int shadows = table.Column("Shadows"), mid = table.Column("Mid grey"),
              highlights = table.Column("Highlights");
    int described = 0;
    for (const std::vector<std::string>& row : table.rows) {
        // A cell with a single word has the same front and back, so that word must then fit at
        // both +2 and +3 stops.
        const std::vector<std::string> brighter = SplitList(row[highlights], " to ");  // at +2, then at +3
        for (const std::string& stock : SplitList(row[0], ",")) {
            ++described;
            ExpectFits(stock, "shadows", SHADOWS, row[shadows]);
            ExpectFits(stock, "mid grey", MID_GREY, row[mid]);
            ExpectFits(stock, "highlights", HIGHLIGHTS, brighter.front());
            ExpectFits(stock, "highlights", BRIGHTER_HIGHLIGHTS, brighter.back());
        }
    }
    // The loop visits only what the table names, so a stock left out of the manual would show up
    // nowhere but in this count.
    EXPECT_EQ(described, STOCK_COUNT) << "the manual's table of stocks should give each stock once";
}

TEST(StockTable, TellsATintFromAnotherAndFromGrey) {
    EXPECT_TRUE(Fits("neutral", {93, 93, 93}));
    EXPECT_FALSE(Fits("green", {93, 93, 93}));
    // Green leads by a spread of 34, so the hue is 60 * (2 + 13 / 34), about 143: within 30 of
    // green's 120, but 113 from warm's 30.
    EXPECT_TRUE(Fits("green", {129, 163, 142}));
    EXPECT_FALSE(Fits("warm", {129, 163, 142}));
    EXPECT_TRUE(Fits("yellow-green", {170, 186, 136}));
    EXPECT_FALSE(Fits("yellow", {151, 188, 155}));
    EXPECT_TRUE(Fits("magenta", {120, 90, 118}));
    // The colour is the one that passed as yellow-green; it fails here because "golden" is not
    // among the known words.
    EXPECT_FALSE(Fits("golden", {170, 186, 136}));
}

}  // namespace
}  // namespace kornavale
