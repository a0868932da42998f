// Every pair of overlays that can be up together, at each Scope Position and with and without a camera decode, rendered
// alone and together: nothing that one draws may lie under the other. A renderer, on the CPU or on the device, is
// handed the words of a render and its source.
//
//     EXPECT_EQ(HiddenOverlayPixels(RenderOverlaysOnCpu, {640, 360}), "");
//
// A new overlay is a row of OVERLAY_LAYERS.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/frame_analyses.h"
#include "colour/skin.h"
#include "support/direct_render.h"

namespace kornavale {

// Besides boxes, panels and plates, an overlay may mark the picture: with stripes, which give way to every other
// overlay, or with marks of its own, which must stay in sight.
enum class PictureMarks { None, Stripes, Own };

// What the parameters of one overlay are set to. Two that set the same control cannot be up together.
struct OverlayLayer {
    const char* name;
    const char* words;
    PictureMarks marks = PictureMarks::None;
};

inline constexpr OverlayLayer OVERLAY_LAYERS[] = {
    {"range check", "p462=5", PictureMarks::Stripes},
    {"wheel hint", "p458=2"},
    {"wheel hint with balance off", "p458=2 p7=0"},
    {"picker row", "p437=1"},
    {"picker marks on the vectorscope", "p437=1 p461=4 p458=1", PictureMarks::Own},
    {"waveform", "p461=3"},
    {"tone curves", "p444=1"},
    {"skin analysis", "p462=4"},
};

// Where a render drew what it drew: the boxes, panels and plates, by their areas, from its settings.
struct RenderedOverlays {
    Picture picture;
    std::map<std::string, Rect> areas;
    bool boxIsBusy = false;
};

using OverlayRenderer = std::function<RenderedOverlays(const std::string& words, const Picture& source)>;

inline std::map<std::string, Rect> OverlayAreas(const RenderSettings& settings) {
    std::map<std::string, Rect> areas = {{"scope box", settings.readings.scopeBox.box},
                                         {"tone-curves box", settings.readings.curvesBox.box}};
    if (settings.overlays) {
        const OverlayPlan& plan = *settings.overlays;
        const std::pair<const char*, Rect> planned[] = {
            {"view's panel", plan.view.area}, {"status row", plan.status.area},        {"warning", plan.warning.area},
            {"hint plate", plan.hint.area},   {"picker label", plan.pickerLabel.area}, {"badge", plan.badge.area}};
        areas.insert(std::begin(planned), std::end(planned));
    }
    std::erase_if(areas, [](const auto& area) { return area.second.IsEmpty(); });
    return areas;
}

inline RenderedOverlays RenderedBy(const RenderSettings& settings, Picture picture) {
    return {std::move(picture), OverlayAreas(settings), settings.show.status.reason == DiagReason::Busy};
}

inline RenderedOverlays RenderOverlaysOnCpu(const std::string& words, const Picture& source) {
    RenderSettings settings = SettingsOf(words);
    settings.source = FrameOf(source);
    AnalyzeFrameCpu(settings);
    Picture output = RenderDirectly(settings, source);
    return RenderedBy(settings, std::move(output));
}

namespace overlay_pairs {

constexpr const char* POSITIONS[] = {"bottom right", "bottom left", "top right", "top left"};

using Mask = std::vector<bool>;

inline bool SetsTheSameControl(const OverlayLayer& a, const OverlayLayer& b) {
    const auto controls = [](std::string_view words) {
        std::set<std::string> ids;
        std::istringstream stream{std::string(words)};
        for (std::string word; stream >> word;) ids.insert(word.substr(0, word.find('=')));
        return ids;
    };
    const std::set<std::string> ofA = controls(a.words), ofB = controls(b.words);
    return std::ranges::any_of(ofA, [&](const std::string& id) { return ofB.contains(id); });
}

// Stripes are pure white or black. Where the picture is already the one, only the other can be told.
inline bool IsStripe(const Picture::Pixel& pixel, const Picture::Pixel& picture) {
    const auto pure = [&](float level) { return pixel[0] == level && pixel[1] == level && pixel[2] == level; };
    return (pure(0) || pure(1)) && pixel != picture;
}

// In the order of a picture's pixels.
inline Mask MaskOfArea(FrameSize frame, Rect area) {
    Mask mask(static_cast<std::size_t>(frame.width) * frame.height);
    const Rect inside = Intersection(area, WholeFrame(frame));
    for (int y = inside.top; y < inside.bottom; ++y) {
        const auto row = mask.begin() + static_cast<std::ptrdiff_t>(frame.height - 1 - y) * frame.width;
        std::fill(row + inside.left, row + inside.right, true);
    }
    return mask;
}

// What a render drew outside its boxes, panels and plates, such as the picker's crosshair and dots.
inline Mask Marks(const RenderedOverlays& render, const Picture& plain) {
    const FrameSize frame = render.picture.size;
    Mask marks(render.picture.pixels.size());
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = render.picture.pixels[i] != plain.pixels[i];
    for (const auto& [name, area] : render.areas) {
        const Mask inside = MaskOfArea(frame, area);
        for (std::size_t i = 0; i < marks.size(); ++i) marks[i] = marks[i] && !inside[i];
    }
    return marks;
}

inline int Shared(const Mask& a, const Mask& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] && b[i];
    return count;
}

// A flat field out of the working range, with skin for the picker to find in the middle.
inline Picture OutOfRangeWithSkin(FrameSize frame) {
    const Rgb<float> skin = WsLinearToLog(SKIN_REFERENCE, PlanWorkingSpace(WorkingSpace::DaVinciWideGamut));
    Picture picture(frame, {1.02f, 0.25f, 0.2f, 1});
    // Clear of every box, so that the picker's marks do not reach under one.
    const int radius = frame.width / 40;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (Square(x - frame.width / 2) + Square(y - frame.height / 2) <= Square(radius))
                picture.At(x, y) = {skin.r, skin.g, skin.b, 1};
        }
    }
    return picture;
}

struct Together {
    const RenderedOverlays& render;
    const Picture& plain;
    std::vector<std::pair<std::string, Mask>> parts;
    bool striped;
};

// Each overlay's areas and marks in the render of the pair, and Range Check's stripes where they fall on one.
inline void Report(std::ostringstream& faults, const std::string& pair, const Together& together) {
    const auto& parts = together.parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (const int shared = Shared(parts[i].second, parts[j].second); shared > 0)
                faults << pair << ": the " << parts[i].first << " and the " << parts[j].first << " share " << shared
                       << " pixels\n";
        }
        if (!together.striped) continue;
        int stripes = 0;
        for (std::size_t p = 0; p < parts[i].second.size(); ++p)
            stripes += parts[i].second[p] && IsStripe(together.render.picture.pixels[p], together.plain.pixels[p]);
        if (stripes > 0) faults << pair << ": " << stripes << " pixels of the " << parts[i].first << " are stripes\n";
    }
}

inline std::string PairName(const OverlayLayer& a, const OverlayLayer& b, int position, bool decode) {
    return std::string(a.name) + " with " + b.name + ", scope " + POSITIONS[position] +
           (decode ? ", decode" : ", no decode");
}

// The lines for one pair, given both alone and the two together.
inline void CheckPair(std::ostringstream& faults, const std::string& pair, std::array<const OverlayLayer*, 2> layers,
                      std::array<const RenderedOverlays*, 2> alone, const RenderedOverlays& both,
                      const Picture& plain) {
    const FrameSize frame = plain.size;
    Together together = {both, plain, {}, false};
    for (const auto& [name, area] : both.areas) together.parts.emplace_back(name, MaskOfArea(frame, area));
    for (int i = 0; i < 2; ++i) {
        together.striped = together.striped || layers[i]->marks == PictureMarks::Stripes;
        for (const auto& [name, area] : alone[i]->areas) {
            const bool shown = both.areas.contains(name) && both.areas.at(name).Width() == area.Width();
            const bool mayGo = name == "badge" || name == "status row" || both.boxIsBusy;
            if (!mayGo && !shown) faults << pair << ": the " << name << " is gone\n";
        }
        if (layers[i]->marks != PictureMarks::Own) continue;
        // Where they were drawn alone.
        Mask marks = Marks(*alone[i], plain);
        int lost = 0;
        for (std::size_t p = 0; p < marks.size(); ++p)
            lost += marks[p] && both.picture.pixels[p] != alone[i]->picture.pixels[p];
        if (lost > 0) faults << pair << ": " << lost << " pixels of the " << layers[i]->name << " are hidden\n";
        together.parts.emplace_back(layers[i]->name, std::move(marks));
    }
    Report(faults, pair, together);
}

inline std::string HiddenAtPosition(const OverlayRenderer& render, const Picture& source, int position, bool decode) {
    std::ostringstream faults, base;
    const FrameSize frame = source.size;
    base << "size=" << frame.width << "x" << frame.height << " p2=1 p336=0 " << (decode ? "p428=10" : "p428=1")
         << " p465=" << position + 1 << " p438=" << frame.width / 2 << "," << frame.height / 2 << " ";
    const Picture plain = render(base.str(), source).picture;
    std::vector<RenderedOverlays> alone;
    for (const OverlayLayer& layer : OVERLAY_LAYERS) alone.push_back(render(base.str() + layer.words, source));
    for (std::size_t a = 0; a < std::size(OVERLAY_LAYERS); ++a) {
        for (std::size_t b = a + 1; b < std::size(OVERLAY_LAYERS); ++b) {
            const OverlayLayer &first = OVERLAY_LAYERS[a], &second = OVERLAY_LAYERS[b];
            if (SetsTheSameControl(first, second)) continue;
            const RenderedOverlays both = render(base.str() + first.words + " " + second.words, source);
            CheckPair(faults, PairName(first, second, position, decode), {&first, &second}, {&alone[a], &alone[b]},
                      both, plain);
        }
    }
    return faults.str();
}

}  // namespace overlay_pairs

// A line for each pair that shows one overlay under another, or that loses one; empty when there is none.
inline std::string HiddenOverlayPixels(const OverlayRenderer& render, FrameSize frame) {
    using namespace overlay_pairs;
    const Picture source = OutOfRangeWithSkin(frame);
    std::vector<std::future<std::string>> settings;
    for (const bool decode : {true, false}) {
        for (int position = 0; position < 4; ++position)
            settings.push_back(std::async(std::launch::async, HiddenAtPosition, std::cref(render), std::cref(source),
                                          position, decode));
    }
    std::string faults;
    for (std::future<std::string>& setting : settings) faults += setting.get();
    return faults;
}

}  // namespace kornavale
