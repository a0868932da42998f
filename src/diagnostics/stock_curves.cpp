/*
 * Plans the stock readout in two steps: a panel of text, then a square plot in the rows left blank
 * beneath it. PlanStockPanel must run first, because PlanStockPlot takes its position, row height
 * and dot size from the finished panel. The plot gets a ruler of density and stop labels if there
 * is room for a legible one, and otherwise gives that space to the square. Painting happens
 * elsewhere, from the returned plan.
 */
#include "diagnostics/stock_curves.h"

namespace kornavale {
namespace {

// Fits the longest lines exactly: "VESPER 500T DAY", "NEG CURVES 1959" and three layer figures
// after "CON" are 15 characters each.
constexpr int CHARACTERS = 15;
constexpr int PLOT_ROWS = 2;
// Six rows, one for each line that PlanStockPanel adds. Another line there would run into the
// plot.
constexpr int TEXT_ROWS = STOCK_PANEL_ROWS - PLOT_ROWS;

// Where a figure comes from. C: fitted to a published chart; V: set by eye; S: invented.
struct StockCaption {
    const char *name, *contrastSource, *shoulderSource, *toeSource;
    const char* year = "----";
};

// Indexed by the numeric value of the stock's id, so the rows must keep the order of that
// enumeration. The assertion below catches a wrong number of rows but not a wrong order.
constexpr StockCaption STOCK_CAPTIONS[] = {
    {"AURORA 50D", "C", "C", "-"},      {"VESPER 500T", "S", "S", "S"},       {"MERIDIAN 250D", "V", "C", "V"},
    {"VESPER 500T DAY", "V", "V", "V"}, {"SEMPRA 500T", "C", "V", "V"},       {"TEATRO 2383", "V", "V", "V"},
    {"VIVEZZA 50", "V", "V", "V"},      {"NOIR 5222", "C", "V", "V", "1959"}, {"SEMPRA 250D", "C", "V", "V"},
    {"NOCTURNE 200T", "C", "C", "C"},   {"NOIR 5231", "C", "C", "-"},
};
static_assert(std::size(STOCK_CAPTIONS) == STOCK_COUNT, "STOCK_CAPTIONS needs a row for every Stock");

// Density labels take the even slots and stop labels the odd ones. The texts are spelled out, so
// they must change together with the plot's range and divisions: 2.4 / 4 is a step of 0.6, and 16
// / 4 a step of 4 stops.
void AddRuler(StockPlot& plot, int labelsLeft, int dot) {
    constexpr TextLine DENSITIES[] = {"0.0", "0.6", "1.2", "1.8", "2.4"};
    constexpr TextLine STOPS[] = {"-8", "-4", " 0", "+4", "+8"};
    const auto floored = [](float position) { return Truncate(Floor(position)); };
    for (int i = 0; i <= STOCK_PLOT_DIVISIONS; ++i) {
        const float along = plot.side * ToFloat(i) / STOCK_PLOT_DIVISIONS;
        const float bottom = plot.top + plot.side;
        plot.labels[2 * i] = {DENSITIES[i], labelsLeft, floored(bottom - along - ToFloat(GLYPH_ROWS * dot) / 2), dot};
        plot.labels[2 * i + 1] = {STOPS[i], floored(plot.left + along - ToFloat(TextWidth(2, dot)) / 2),
                                  floored(bottom + 1), dot};
    }
}

}  // namespace

Panel PlanStockPanel(const StockParams& stock, bool printIsLive, FrameSize frame, const WorkingSpacePlan& ws) {
    const StockCaption& caption = STOCK_CAPTIONS[static_cast<int>(stock.id)];
    const auto figure = [](float value) { return CountText(RoundedCount(value * 1000, 9999), 5, 3) + " "; };
    TextLine layers = "CON";
    for (int layer = 0; layer < 3; ++layer) {
        // Thousandths without a point, to save cells: a layer gamma of 0.65 reads "650", and 1 or
        // more stays at "999".
        layers = layers + " " + DigitsText(RoundedCount((stock.baseGamma + stock.gammaOffset[layer]) * 1000, 999), 3);
    }
    Panel panel = ReadoutPanel(frame, CHARACTERS, 0, STOCK_PANEL_ROWS, ws);
    for (const TextLine& line : {TextLine(caption.name), "CON " + figure(stock.baseGamma) + caption.contrastSource,
                                 "SHO " + figure(stock.highlightRolloff) + caption.shoulderSource,
                                 "TOE " + figure(stock.toeSoftness) + caption.toeSource, layers,
                                 TextLine(printIsLive ? "NEG CURVES " : "PRINT OFF  ") + caption.year}) {
        panel.Add({line, CHARACTERS});
    }
    return panel;
}

StockPlot PlanStockPlot(const Panel& panel) {
    constexpr int LEAST_RULED_SIDE_DOTS = 48;
    const int dot = std::max(2, panel.dotSize / 2);
    // Each stop label is centred under its gridline, so the end ones reach beyond the square's sides; the density
    // labels keep a dot clear of the first, and all keep clear of the border.
    const int overhang = (TextWidth(2, dot) + 1) / 2;
    const int densitiesWidth = TextWidth(3, dot) + dot;
    int labelsLeft = panel.border + densitiesWidth + overhang, labelsRight = panel.border + overhang;
    // Below the square there must be room for the stop labels, a gap of two pixels and the border.
    float height = PLOT_ROWS * panel.rowHeight - ToFloat(GLYPH_ROWS * dot + 2 + panel.border);

    StockPlot plot;
    plot.area = panel.area;
    // With the smallest dot of 2 pixels the square needs a side of 96 for its ruler.
    plot.hasRuler = std::min(ToFloat(panel.area.Width() - labelsLeft - labelsRight), height) >=
                    ToFloat(LEAST_RULED_SIDE_DOTS * dot);
    if (!plot.hasRuler) {
        labelsLeft = labelsRight = 0;
        height = PLOT_ROWS * panel.rowHeight;
    }
    const float width = ToFloat(panel.area.Width() - labelsLeft - labelsRight);
    plot.side = std::min(width, height);
    plot.left = ToFloat(panel.area.left + labelsLeft) + Floor((width - plot.side) / 2);
    plot.top = panel.top + TEXT_ROWS * panel.rowHeight + Floor((height - plot.side) / 2);
    // The highest label stands half above the square.
    plot.area.top = Truncate(plot.top) - GLYPH_ROWS * dot;
    // Works back from the square's final left edge, so the density labels move along when the
    // square is centred in a wide panel.
    if (plot.hasRuler) AddRuler(plot, Truncate(plot.left) - overhang - densitiesWidth, dot);
    return plot;
}

}  // namespace kornavale
