/*
 * Takes readings from the source and stores them, with the images of the scope and curve boxes, in
 * the render settings. AnalyzeFrame runs the skin, scope and camera range analyses that are
 * switched on, drawing pixels from a FrameSampler. Row work is shared among workers that write to
 * separate slots, which are added up afterwards. Each analysis is guarded against want of memory
 * on its own, so one that fails leaves the others to run. The tone curve box is built apart, since
 * it needs no pixels.
 */
#include "analysis/frame_analyses.h"

#include <memory>
#include <numeric>

#include "analysis/balance_solvers.h"
#include "analysis/scope_renderer.h"
#include "analysis/skin_picker.h"
#include "chain/output_stage.h"

namespace kornavale {
namespace {

template <class Analysis>
void UnlessOutOfMemory(const Analysis& analysis) {
    // Only a failed allocation is swallowed; other exceptions pass through. Whatever the analysis
    // had stored before it failed stays stored.
    try {
        analysis();
    } catch (const std::bad_alloc&) {
    }
}

// The source is read as it came, without weave.
RangeCounts AnalyzeCameraRange(const PixelSettings& settings, ProxySource proxy) {
    // The proxy was passed by value, so the caller's weave is untouched.
    proxy.weave = {};
    // One counter per sampled row lets the workers count without a lock.
    std::vector<int> over(SampledRowCount(proxy));
    ForEachSampledRow(proxy, WorkerCount(), [&](SampledRows& rows, int number, int) {
        rows.result.Take(RowStep::CameraDecode, rows.source, settings);
        for (int i = 0; i < SAMPLED_COLUMNS; ++i) over[number] += IsOutOfRange(rows.result[i]);
    });
    // The totals are formed in 64 bits and capped on the way to int, so that a huge count cannot
    // wrap.
    const auto capped = [](std::int64_t count) {
        return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    };
    return {capped(std::accumulate(over.begin(), over.end(), std::int64_t{0})),
            capped(std::ssize(over) * SAMPLED_COLUMNS)};
}

// It stands in for the printer lights while there is no print.
WhiteBalanceReading ReadWhiteBalance(const PixelSettings& settings, const FrameSampler& sampler) {
    WhiteBalanceReading reading;
    // Guarded here as well as by the callers, so that a failure costs only this reading and not
    // the skin or scope around it.
    UnlessOutOfMemory([&] {
        // The grid holds 160 x 90 = 14400 colours, too much to put on the stack lightly.
        const auto grid = std::make_unique<AnalysisGrid>();
        if (sampler.BuildAnalysisGrid(settings, *grid)) reading = AutoBalanceReading(settings, *grid);
    });
    return reading;
}

// Sums the skin samples twice over, as source and as output: the source sums give the printer
// lights, and the output sums the exposure.
SkinReadout ReadFrameSkin(const SkinSettings& skin, const ProxySource& proxy) {
    struct Sums {
        SkinSums source, reading;
    };
    std::vector<Sums> ofRow(SampledRowCount(proxy));
    ForEachSampledRow(proxy, WorkerCount(), [&](SampledRows& rows, int number, int) {
        // This has to come first, as it marks the skin in rows.test; a red of 0 there means that
        // the sample is not skin.
        skin.FindSkin(rows);
        rows.result.Take(RowStep::Output, rows.source, skin.reading);
        for (int i = 0; i < SAMPLED_COLUMNS; ++i) {
            if (rows.test[i].r == 0) continue;
            ofRow[number].source.Add(rows.source[i]);
            ofRow[number].reading.Add(rows.result[i]);
        }
    });
    Sums all;
    // Adding in row order keeps the result independent of which worker finished first.
    for (const Sums& row : ofRow) {
        all.source.Add(row.source);
        all.reading.Add(row.reading);
    }
    const int weight = WholeFrameWeight(all.source.count);
    SkinReadout readout = {SolvePrinterLights(skin, all.source, weight)};
    SampleExposureStops(readout, all.reading, weight, skin.reading.ws);
    return readout;
}

Rgb<float> MedianOf(SampleRow& row) {
    // The channels are sorted out separately, so the result may be a colour that no sample has:
    // (1, 5, 3), (2, 4, 9) and (3, 6, 1) give (2, 5, 3).
    return PerChannel([&](const float* values) { return Median({values, values + row.Count()}); }, row.Channels());
}

// False when the picker is off or its window is unusable. A region too small to judge still shows the window's colour.
bool ReadPickedSkin(RenderSettings& settings, const SkinSettings& skin, const FrameSampler& sampler) {
    const std::optional<PickerPoint> point = PickerPointPixels(settings);
    std::optional<SampleRow> window = point ? ReadPickerWindow(sampler, *point) : std::nullopt;
    // Overflow is tested on the source here and again below, after the window has been turned into
    // output in place. Nothing is stored until both tests pass, so the caller can fall back to the
    // whole frame.
    if (!window || SumsOf(*window).overflow) return false;
    window->Take(RowStep::Output, *window, skin.reading);
    std::optional<SkinRegion> region = GrowSkinRegion(sampler, *point, settings);
    if (!region || SumsOf(*window).overflow) return false;

    SkinReadout readout = {.colourValid = true, .colour = DecodeLight(MedianOf(*window), settings.ws)};
    if (const int count = region->samples.Count(); count >= FEWEST_SKIN_SAMPLES) {
        // The lights are solved from source samples, so this must precede the Take below, which
        // overwrites those samples with output.
        readout.lights = SolvePrinterLights(skin, SumsOf(region->samples), count);
        region->samples.Take(RowStep::Output, region->samples, skin.reading);
        const SkinSums reading = SumsOf(region->samples);
        // With enough samples, the region's mean replaces the window's median.
        readout.colour = DecodeLight(reading.Mean(), settings.ws);
        SampleExposureStops(readout, reading, count, settings.ws);
    }
    settings.readings.skin = readout;
    // The region is moved from here, so nothing may read it afterwards.
    PickerRingMarker(settings, *point, std::move(*region), readout.lights.kind);
    return true;
}

void AnalyzeSkin(RenderSettings& settings, const FrameSampler& sampler) {
    const SkinSettings skin(settings);
    if (!ReadPickedSkin(settings, skin, sampler)) settings.readings.skin = ReadFrameSkin(skin, sampler.Proxy());
    if (!settings.film.PrintIsLive()) settings.readings.whiteBalance = ReadWhiteBalance(settings, sampler);
}

SkinChroma ChromaOfRegion(SampleRow& samples, const PixelSettings& settings) {
    // A second row rather than a change in place, because each source sample is paired with its
    // own output.
    SampleRow output(samples.Count());
    output.Take(RowStep::Output, samples, settings);
    SkinChroma chroma;
    for (int i = 0; i < samples.Count(); ++i) chroma.Add(samples[i], output[i]);
    return chroma;
}

// Sets the skin mark, from the picker's region or else from the whole frame, and proposes lights for that skin.
PrinterLightsProposal ScopeSkinCorrection(ScopeState& state, RenderSettings& settings, const FrameSampler& sampler) {
    const std::optional<PickerPoint> point = PickerPointPixels(settings);
    std::optional<SkinRegion> region = point ? GrowSkinRegion(sampler, *point, settings) : std::nullopt;
    // The whole frame's skin is gathered by AccumulateScope, which must have run on this state
    // before.
    const SkinChroma skin = region ? ChromaOfRegion(region->samples, settings) : state.frameSkin;
    const int weight = region ? skin.source.count : WholeFrameWeight(skin.source.count);
    const bool enough = weight >= FEWEST_SKIN_SAMPLES;
    // If a picker point is set but no region grows from it, no mark is set, rather than one for
    // skin that was not picked.
    if (enough && (region || !point)) state.skinMark = skin.Mean();

    // Overflowed sums keep NoFit. A region that is too small gets an empty proposal, while the
    // whole frame is put to the solver whatever its weight.
    PrinterLightsProposal lights = {CorrectionKind::NoFit};
    if (!skin.source.overflow)
        lights = region && !enough ? PrinterLightsProposal{}
                                   : SolvePrinterLights(SkinSettings(settings), skin.source, weight);
    if (region) PickerRingMarker(settings, *point, std::move(*region), lights.kind);
    return lights;
}

// A handle that the balance matches exactly is shown where the user put it.
void PlaceWheelMarker(ScopeState& state, const RenderSettings& settings) {
    const ScopeLayout& layout = state.layout;
    // Rounds halves up on both sides of zero: -2.7 becomes -3, where truncation alone would give
    // -2.
    const auto rounded = [](double pixels) { return Truncate(Floor(static_cast<float>(pixels) + 0.5f)); };
    // The marker is measured from the disc's centre, so the box's corner and the centre within the
    // box are both taken off. Using the point itself avoids the small error that the search
    // leaves.
    if (settings.handle.exact) {
        state.markerRight = rounded(settings.handle.samplePoint.x) - layout.box.left - layout.centreX;
        state.markerDown = rounded(settings.handle.samplePoint.y) - layout.box.top - layout.centreY;
    } else {
        const Chroma<float> offset = WheelMarkerOffset(settings.balance.whiteBalance, settings);
        // Twice the radius per unit of chroma, as in the wheel's own geometry: radius 200 and Cb
        // 0.25 give 100 pixels to the right.
        state.markerRight = rounded(2.0 * layout.radius * offset.cb);
        state.markerDown = -rounded(2.0 * layout.radius * offset.cr);
    }
}

void AnalyzeScopesAndPicker(RenderSettings& settings, const ScopeLayout& layout, const FrameSampler& sampler) {
    const auto state = std::make_unique<ScopeState>(ScopeState{layout});
    // The accumulation must precede the skin correction, which reads its sums, and the rendering
    // comes last, once marks and texts are in the state.
    AccumulateScope(*state, sampler.Proxy(), settings);
    if (layout.kind == BoxKind::Vectorscope) {
        // Called even where its text is replaced just below, because it also sets the skin mark
        // and the picker's ring.
        state->correction = PrinterLightsText(ScopeSkinCorrection(*state, settings, sampler));
        if (layout.hasCorrection && !settings.film.PrintIsLive()) {
            state->correction = BalanceCorrectionText(ReadWhiteBalance(settings, sampler)) + "  ";
        }
        PlaceWheelMarker(*state, settings);
    }
    settings.scopeImage = ScopeRenderer(*state, settings);
    // The box holds a bare pointer into scopeImage, so the two must be replaced together.
    settings.readings.scopeBox = {settings.scopeImage.get(), layout.box};
}

}  // namespace

// These conditions mirror the branches of AnalyzeFrame; an analysis added there must be added
// here, or it may not run.
bool NeedsFrameAnalysis(const PixelSettings& settings) {
    return !settings.frame.IsEmpty() && (settings.show.skinViewOn || settings.show.cameraRangeCheckOn ||
                                         LayOutShownScope(settings.show, settings.frame));
}

void AnalyzeFrame(RenderSettings& settings, const FrameSampler& sampler) {
    if (settings.show.skinViewOn) UnlessOutOfMemory([&] { AnalyzeSkin(settings, sampler); });
    if (const std::optional<ScopeLayout> layout = LayOutShownScope(settings.show, settings.frame)) {
        UnlessOutOfMemory([&] { AnalyzeScopesAndPicker(settings, *layout, sampler); });
    }
    if (settings.show.cameraRangeCheckOn) {
        UnlessOutOfMemory([&] { settings.readings.range = AnalyzeCameraRange(settings, sampler.Proxy()); });
    }
}

void BuildToneCurveBox(RenderSettings& settings) {
    const std::optional<BoxPosition> position = ResolveScopePosition(settings.show);
    if (!position || !settings.show.showToneCurves) return;
    const std::optional<ScopeLayout> layout =
        LayOutScopeBeside(BoxKind::ToneCurves, settings.show, settings.frame, CurvesPosition(*position));
    // No room beside the scope's position means no curve box, and the settings stay as they were.
    if (!layout) return;
    UnlessOutOfMemory([&] {
        // The state is a temporary that lives until the renderer returns.
        settings.curvesImage = ScopeRenderer(*std::make_unique<ScopeState>(ScopeState{*layout}), settings);
        settings.readings.curvesBox = {settings.curvesImage.get(), layout->box};
    });
}

void AnalyzeFrameCpu(RenderSettings& settings) {
    if (NeedsFrameAnalysis(settings)) {
        // The sampler is built inside the guard, so a failed allocation in its construction is
        // caught too.
        UnlessOutOfMemory([&] { AnalyzeFrame(settings, HostFrameSampler(settings.source, settings.weave)); });
    }
    BuildToneCurveBox(settings);
}

}  // namespace kornavale
