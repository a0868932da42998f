/*
 * Turns a scope's layout and counts into the list of texts to draw: title, correction, counters
 * and axis numbers, each with its rectangle in the box. ScopeTexts owns one TextList and hands it
 * to the Add functions in turn, which append to it. Lengths are set in dots and multiplied by the
 * layout's scale. When space is short, counters and axis numbers are left out rather than shrunk.
 * A text is flagged as over the plot when the layout has no strip or row for it.
 */
#include <algorithm>

#include "analysis/scope_renderer.h"

namespace kornavale {
namespace {

// All in dots.
constexpr int INDENT = 4, WORD_GAP = GLYPH_ADVANCE, COUNTER_GAP = 2 * GLYPH_ADVANCE;

// Holds the layout by reference, so the layout must outlive the list. Widths depend on the length
// of a text alone, as every glyph has the same advance.
class TextList {
public:
    explicit TextList(const ScopeLayout& layout) : layout_(layout) {}

    int WidthOf(const TextLine& text) const { return TextPlace({}, text, layout_.scale).Width(); }
    // Leaves one dot free at the right edge. A text wider than the box gets a negative x.
    int RightAligned(const TextLine& text) const { return layout_.box.Width() - layout_.scale - WidthOf(text); }
    void Add(const TextLine& text, BoxPoint corner, bool overPlot, bool bright = false) {
        texts.push_back({text, TextPlace(corner, text, layout_.scale), bright, overPlot});
    }
    // Numbers in order along an axis. When some would overlap they thin out to every other one, then to the two
    // ends, and at last stand down.
    void AddThinned(const TextList& numbers) {
        // Five numbers are tried at steps 1, 2 and 4, which keep 0 1 2 3 4, then 0 2 4, then 0 4.
        // The last number survives because the count is a power of two plus one; of six, step 2
        // would lose it. Fewer than two numbers add nothing.
        for (std::size_t step = 1; step < numbers.texts.size(); step *= 2) {
            std::vector<ScopeText> kept;
            for (std::size_t i = 0; i < numbers.texts.size(); i += step) kept.push_back(numbers.texts[i]);
            const auto overlap = [](const ScopeText& a, const ScopeText& b) { return Overlap(a.place, b.place); };
            // Comparing neighbours is enough only while the numbers are in order along the axis.
            if (std::ranges::adjacent_find(kept, overlap) == kept.end()) {
                texts.insert(texts.end(), kept.begin(), kept.end());
                return;
            }
        }
    }

    std::vector<ScopeText> texts;

private:
    const ScopeLayout& layout_;
};

// Where the value axis is at the left, the title keeps to the right.
void AddTitle(TextList& list, const ScopeLayout& layout) {
    constexpr TextLine TITLES[] = {"PARADE", "WAVE", "VECTOR", "HISTO", "CURVES"};
    constexpr TextLine READING = "OUTPUT";
    // Indexed by the value of the kind, so the titles must stay in the order of BoxKind.
    const TextLine& title = TITLES[static_cast<int>(layout.kind)];
    const int scale = layout.scale;
    const bool atLeft = layout.kind == BoxKind::Vectorscope || layout.kind == BoxKind::Histogram;
    int titleX = atLeft ? INDENT * scale : list.RightAligned(title);
    int readingX = atLeft ? INDENT * scale : list.RightAligned(READING);
    // On one line the reading follows the title at the left, while at the right the title moves
    // over to make room for the reading.
    if (layout.statusOnOneLine && atLeft) readingX += list.WidthOf(title) + WORD_GAP * scale;
    if (layout.statusOnOneLine && !atLeft) titleX -= list.WidthOf(READING) + WORD_GAP * scale;
    list.Add(title, {titleX, scale}, !layout.hasStatusStrip);
    list.Add(READING, {readingX, layout.statusOnOneLine ? scale : TEXT_ROW * scale}, !layout.hasStatusStrip);
}

struct CounterText {
    Counter counter;
    TextLine text;
    bool counts;  // it does not round to 0
};

CounterText TextOf(Counter counter, const ScopeCounts& counts) {
    constexpr TextLine NAMES[] = {"GAMUT ", "BARS ", "LEGAL ", "CLIP "};
    // Text and `counts` both come from this one rounded share, so they cannot disagree. The names
    // above must keep the order of Counter.
    const int perMille = PerMille(counts.counters[static_cast<int>(counter)], counts.samples);
    return {counter, NAMES[static_cast<int>(counter)] + CountText(perMille, 0, 1) + "%", perMille != 0};
}

// In a row that is too long, the first to stand down is one that has nothing to report.
void DropOneCounter(std::vector<CounterText>& row) {
    const auto drop = [&](Counter counter, bool onlyIfQuiet) {
        return std::erase_if(row, [&](const CounterText& item) {
                   return item.counter == counter && !(onlyIfQuiet && item.counts);
               }) > 0;
    };
    for (const Counter counter : {Counter::Legal, Counter::Bars, Counter::Gamut}) {
        if (drop(counter, true)) return;
    }
    // Reached only when all that is left has something to report. Legal now goes last, though it
    // goes first among the quiet ones. The row holds no other kinds, so a call on a row that is
    // not empty removes one, and the loop in AddCounters ends.
    for (const Counter counter : {Counter::Bars, Counter::Gamut, Counter::Legal}) {
        if (drop(counter, false)) return;
    }
}

void AddCounters(TextList& list, const ScopeLayout& layout, const ScopeCounts& counts) {
    if (counts.samples == 0) return;
    const int scale = layout.scale;
    // Without a row of its own the line lies inside the plot, TEXT_ROW dots above its bottom.
    const int y = layout.plot.bottom + (layout.hasCounterRow ? scale : -TEXT_ROW * scale);
    const CounterText clip = TextOf(Counter::Clip, counts);
    std::vector<CounterText> row;
    if (layout.hasRingLabels) row.push_back(TextOf(Counter::Gamut, counts));
    if (layout.hasAllCounters) row.insert(row.end(), {TextOf(Counter::Bars, counts), TextOf(Counter::Legal, counts)});

    // With row.size() this gives the x behind the last counter and its gap, the leftmost place
    // where the clip text may start.
    const auto startOf = [&](std::size_t item) {
        int x = INDENT * scale;
        for (std::size_t i = 0; i < item; ++i) x += list.WidthOf(row[i].text) + COUNTER_GAP * scale;
        return x;
    };
    const auto clipFits = [&] { return startOf(row.size()) <= list.RightAligned(clip.text); };
    while (!row.empty() && !clipFits()) DropOneCounter(row);
    for (std::size_t i = 0; i < row.size(); ++i)
        list.Add(row[i].text, {startOf(i), y}, !layout.hasCounterRow, row[i].counts);
    // The last to stand down, when even the row's start is too far right for it.
    if (clipFits()) list.Add(clip.text, {list.RightAligned(clip.text), y}, !layout.hasCounterRow, clip.counts);
}

void AddAxisNumbers(TextList& list, const ScopeLayout& layout) {
    constexpr TextLine PERCENTS[] = {"0", "25", "50", "75", "100"}, FRACTIONS[] = {"0", "0.25", "0.5", "0.75", "1.0"};
    const Rect plot = layout.plot;
    const int scale = layout.scale, height = GLYPH_ROWS * scale;
    // Two lists, so that crowding on one axis does not thin out the other.
    TextList column(layout), row(layout);
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const float value = ToFloat(quarter) / 4;
        if (layout.hasLabelColumn) {
            const int x = std::max(plot.left - list.WidthOf(PERCENTS[quarter]) - (LONG_TICK + 1) * scale, scale);
            // Centred on the row of its value: in a plot 101 rows high, 25 falls on row 75. The
            // clamp keeps 0 and 100 from sticking out of the plot by half their height.
            const int y = plot.top + Truncate(RowOfValue(value, plot.Height())) - height / 2;
            column.Add(PERCENTS[quarter], {x, Clamp(y, plot.top, plot.bottom - height)}, false);
        }
        if (layout.hasLabelRow) {
            const TextLine& text = (layout.kind == BoxKind::ToneCurves ? FRACTIONS : PERCENTS)[quarter];
            const int x = plot.left + Truncate(value * ToFloat(plot.Width() - 1) + 0.5f) - list.WidthOf(text) / 2;
            const int y = plot.bottom + LONG_TICK * scale + ((LABEL_ROW - LONG_TICK) * scale - height) / 2;
            row.Add(text, {Clamp(x, scale, list.RightAligned(text)), y}, false);
        }
    }
    list.AddThinned(column);
    list.AddThinned(row);
}

}  // namespace

Rect TextPlace(BoxPoint corner, const TextLine& text, int scale) {
    return {corner.x, corner.y, corner.x + GLYPH_ADVANCE * scale * text.length, corner.y + GLYPH_ROWS * scale};
}

std::vector<ScopeText> ScopeTexts(const ScopeState& state) {
    const ScopeLayout& layout = state.layout;
    TextList list(layout);
    AddTitle(list, layout);
    if (layout.hasCorrection)
        list.Add(state.correction, {list.RightAligned(state.correction), layout.scale}, !layout.hasStatusStrip, true);
    AddCounters(list, layout, state.counts);
    AddAxisNumbers(list, layout);
    // A member of a local is not moved from by itself; a plain return would copy the vector.
    return std::move(list.texts);
}

}  // namespace kornavale
