// Dirt: dust on the negative prints as light specks, dirt on the print shows as dark ones. A speck is a stretched
// Gaussian blob, at most one to each cell of a lattice. Positions here include the weave's texture shift.
#pragma once

#include "base/geometry.h"
#include "base/hash.h"
#include "colour/working_space.h"
#include "stages/dirt_presets.h"
#include "stages/film_format.h"

namespace kornavale {

struct DirtParams {
    DirtLook look = {};
    float strength = 0;
    std::int32_t seed = 0;
    FilmGauge gauge = FilmGauge::Super35;
};

DirtParams ReadDirt(const HostParamArray& params, int frameNumber);

// Whether there are light specks, which belong to the negative.
constexpr bool IsDirtActive(const DirtParams& dirt) { return dirt.strength != 0 && dirt.look.amount > 0; }

enum class Specks { Light, Dark, Both };

// A salt for each thing that is drawn by lot for a speck.
template <class T>
struct SpeckSalts {
    T presence, length, angle, elongation, across, down, brightness, tint;
};

struct SpeckLattice {
    Specks kind;
    float cell;  // in pixels
    float probability;
    Line lotToLength;
    float mostElongation;
    SpeckSalts<std::int32_t> salts;

    constexpr bool Holds(Specks wanted) const { return probability > 0 && (wanted == Specks::Both || wanted == kind); }
};

struct DirtPlan {
    float strength = 0;
    float opacity = 0;
    float tint = 0;
    std::array<SpeckLattice, 4> lattices = {};
};

DirtPlan PlanDirt(const DirtParams& dirt, FrameSize frame);

struct Speck {
    float x, y;
    SineCosine<float> direction;
    float lengthVariance, widthVariance;
    float peakCoverage;
    Rgb<float> colour;  // of a light speck
};

// The specks of either kind that cover a pixel most.
template <class F>
struct DirtCover {
    F light;
    Rgb<F> colour;
    F dark;
};

// A speck shows in its own cell and this many to each side, and only where it covers more than the faintest.
inline constexpr int SPECK_REACH_CELLS = 1;
inline constexpr float FAINTEST_SPECK_COVERAGE = 0.001f;

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PICKS_INTEGER IntOf<F> SpeckCell(F position, const SpeckLattice& lattice) {
    return Truncate(Floor(RoundedQuotient(position, lattice.cell)));
}

KORNAVALE_PIXEL Speck DirtSpeck(int column, int row, const SpeckLattice& lattice, const DirtPlan& plan) {
    constexpr float PIXEL_VARIANCE = 1.0f / 12;
    constexpr Line LOT_TO_PLACE_IN_CELL = {0.7f, 0.15f}, LOT_TO_BRIGHTNESS = {0.7f, 0.5f};
    constexpr Line LOT_TO_WARMTH = {0.16f, -0.08f};
    const auto lot = [&](std::int32_t salt) { return PixelHash(column, row, salt); };
    const SpeckSalts<std::int32_t>& salts = lattice.salts;

    // Seen through the pixel's square, a speck keeps its area: a small one grows faint rather than vanishing.
    const float along = Square(Max(Along(lattice.lotToLength, lot(salts.length)), 0.001f)) / 6;
    const float across = along / Square(lot(salts.elongation) * lattice.mostElongation + 1);
    const float level = Along(LOT_TO_BRIGHTNESS, lot(salts.brightness)) * plan.opacity;
    const float warmth = level * Along(LOT_TO_WARMTH, lot(salts.tint)) * plan.tint;
    return {.x = (Along(LOT_TO_PLACE_IN_CELL, lot(salts.across)) + ToFloat(column)) * lattice.cell,
            .y = (Along(LOT_TO_PLACE_IN_CELL, lot(salts.down)) + ToFloat(row)) * lattice.cell,
            .direction = SinCos(HASHED_TURN * lot(salts.angle)),
            .lengthVariance = along + PIXEL_VARIANCE,
            .widthVariance = across + PIXEL_VARIANCE,
            .peakCoverage = Sqrt(along * across / ((along + PIXEL_VARIANCE) * (across + PIXEL_VARIANCE))),
            .colour = Clamp01(Rgb<float>{level + warmth, level, level - warmth})};
}

// visit(speck, column, row) for the specks that may show between two corners.
template <class Visit>
KORNAVALE_PIXEL void VisitSpecks(float left, float top, float right, float bottom, const SpeckLattice& lattice,
                                 const DirtPlan& plan, const Visit& visit) {
    const Rect cells = {SpeckCell(left, lattice) - SPECK_REACH_CELLS, SpeckCell(top, lattice) - SPECK_REACH_CELLS,
                        SpeckCell(right, lattice) + SPECK_REACH_CELLS + 1,
                        SpeckCell(bottom, lattice) + SPECK_REACH_CELLS + 1};
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            if (PixelHash(column, row, lattice.salts.presence) >= lattice.probability) continue;
            visit(DirtSpeck(column, row, lattice, plan), column, row);
        }
    }
}

template <class F>
KORNAVALE_PIXEL F SpeckCoverage(const Speck& speck, F x, float y) {
    const F dx = x + 0.5f - speck.x;
    const float dy = y + 0.5f - speck.y;
    const F along = dx * speck.direction.cosine + dy * speck.direction.sine;
    const F across = dy * speck.direction.cosine - dx * speck.direction.sine;
    return speck.peakCoverage *
           Exp(Square(along) * (-0.5f / speck.lengthVariance) + Square(across) * (-0.5f / speck.widthVariance));
}

template <class F>
KORNAVALE_PIXEL void AddSpeck(DirtCover<F>& cover, Specks kind, const Speck& speck, F coverage) {
    if (kind == Specks::Dark) {
        cover.dark = Max(coverage, cover.dark);
    } else {
        cover.colour = Select(coverage > cover.light, SplatRgb<F>(speck.colour), cover.colour);
        cover.light = Max(coverage, cover.light);
    }
}

KORNAVALE_PIXEL DirtCover<float> DirtField(float x, float y, const DirtPlan& plan, Specks wanted) {
    DirtCover<float> cover = {};
    for (const SpeckLattice& lattice : plan.lattices) {
        if (!lattice.Holds(wanted)) continue;
        VisitSpecks(x, y, x, y, lattice, plan, [&](const Speck& speck, int, int) {
            AddSpeck(cover, lattice.kind, speck, SpeckCoverage(speck, x, y));
        });
    }
    return cover;
}

// Light specks move a pixel towards white, dark ones dim it.
template <class F>
KORNAVALE_PIXEL Rgb<F> DirtPixel(const Rgb<F>& pixel, const DirtCover<F>& cover, const DirtPlan& plan,
                                 const WorkingSpacePlan& ws) {
    const auto covered = Max(cover.light, cover.dark) > FAINTEST_SPECK_COVERAGE;
    if (!Any(covered)) return pixel;
    const Rgb<F> light = WsLogToLinear(pixel, ws);
    const Rgb<F> specked = Select(cover.light > cover.dark, Mix(light, 1.0f, cover.colour * cover.light),
                                  light * (1.0f - plan.opacity * cover.dark));
    return Select(covered, Mix(pixel, WsLinearToLog(specked, ws), plan.strength), pixel);
}

// On the negative, a light speck holds back printing light.
template <class F>
KORNAVALE_PIXEL Rgb<F> DirtLogExposure(const Rgb<F>& densities, const DirtCover<F>& cover, const DirtPlan& plan) {
    const auto covered = cover.light > FAINTEST_SPECK_COVERAGE;
    if (!Any(covered)) return densities;
    const auto densityOf = [&](F colour) { return -Log10(Max(1.0f - colour * cover.light, 1e-6f)); };
    return Select(covered, densities + PerChannel(densityOf, cover.colour) * plan.strength, densities);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
