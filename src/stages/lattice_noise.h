// The noises of grain and dye clouds: random values on a lattice, interpolated by a cubic kernel and averaged over the
// pixel's square, which keeps noise finer than a pixel from aliasing.
#pragma once

#include "base/hash.h"
#include "base/rgb.h"
#include "stages/gate_weave.h"

namespace kornavale {

// What stands at each lattice point: up to three values, from the lattice's three seeds.
enum class LatticeValues {
    Uniform,          // one for each seed, in -1/2..1/2
    UniformSum,       // the sum of those
    Gaussian,         // one for each seed
    GaussianAndPair,  // two from the first seed and one from the second
    Streak,           // those, each with a share of one from the third
};

enum class LatticeFilter {
    Area,
    Point,  // for cells so small that a pixel covers too many; scaled to the variance that Area would give
    Nearest,
};

inline constexpr int MOST_LATTICE_COLUMNS = 12;

struct Lattice {
    LatticeValues values = LatticeValues::Uniform;
    LatticeFilter filter = LatticeFilter::Area;
    Rgb<std::uint32_t> seeds = {};
    float cellWidth = 1, cellHeight = 1;   // pixels
    float cellsAcross = 1, cellsDown = 1;  // under one pixel
    int columns = 0;                       // the most that one sample reads
    float gain = 0;
    std::uint32_t angleSalt = 17;  // added to a seed for the second hash of a Gaussian value
};

// The variance left of the noise after averaging over a pixel, along one axis.
float NoiseVarianceFactor(float cell);

// Noise in about -1..1, noise of unit variance, and blocks of one value for each cell.
Lattice ValueNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch = 1);
Lattice GaussianPairNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch);
Lattice BlockNoise(LatticeValues values, Rgb<std::uint32_t> seeds, float cellSize, float stretch);

// Where noise is looked up: in pixels on the film, each lane at most `stray` from its place in a straight row.
template <class F>
struct NoisePosition {
    F x, y;
    float firstX, rowY;
    float stray = 0;
};

inline constexpr float STREAK_OWN_SHARE = 0.45f, STREAK_COMMON_SHARE = 0.25f;

KORNAVALE_PIXEL_BEGIN

template <class F>
KORNAVALE_PIXEL NoisePosition<F> StraightRow(F x, float firstX, float y) {
    return {x, Splat<F>(y), firstX, y};
}

template <class F>
KORNAVALE_PIXEL NoisePosition<F> FilmPosition(int x, int y, TextureShift shift) {
    return StraightRow(ToFloat(Columns<F>(x)) + shift.dx, ToFloat(x) + shift.dx, ToFloat(y) + shift.dy);
}

// Box and Muller's two independent values.
template <class Ints>
KORNAVALE_PIXEL auto GaussianPair(Ints column, int row, std::uint32_t seed, std::uint32_t angleSalt) {
    const auto magnitude = Sqrt(-2 * LN_2 * Log2(Clamp(PixelHash(column, row, seed), 1e-7f, 0.9999999f)));
    const auto direction = SinCos(2 * PI * PixelHash(column, row, seed + angleSalt));
    return SineCosine<FloatOf<Ints>>{magnitude * direction.sine, magnitude * direction.cosine};
}

// The first Count values at a lattice point; the others are left at 0.
template <int Count, class Ints>
KORNAVALE_PIXEL Rgb<FloatOf<Ints>> LatticePoint(const Lattice& lattice, Ints column, int row) {
    const auto uniform = [&](int i) { return PixelHash(column, row, lattice.seeds[i]) - 0.5f; };
    const auto pair = [&](int i) { return GaussianPair(column, row, lattice.seeds[i], lattice.angleSalt); };
    Rgb<FloatOf<Ints>> values = {};
    if (lattice.values == LatticeValues::Uniform) {
        for (int i = 0; i < Count; ++i) values[i] = uniform(i);
    } else if (lattice.values == LatticeValues::UniformSum) {
        values.r = uniform(0) + uniform(1) + uniform(2);
    } else if (lattice.values == LatticeValues::Gaussian) {
        for (int i = 0; i < Count; ++i) values[i] = pair(i).cosine;
    } else {
        const auto first = pair(0);
        values = {first.cosine, first.sine, Count > 2 ? pair(1).cosine : values.b};
        if (lattice.values == LatticeValues::Streak)
            values = values * STREAK_OWN_SHARE + pair(2).cosine * STREAK_COMMON_SHARE;
    }
    return values;
}

// The weight of a lattice line `distance` cells before a pixel that is `extent` cells long. For the Area filter it is
// the kernel's integral over the pixel; the lattice's gain makes a mean of that.
template <class F>
KORNAVALE_PIXEL F LatticeWeight(LatticeFilter filter, F distance, float extent) {
    if (filter == LatticeFilter::Point) return 1.0f - Smoothstep(Abs(distance));
    if (filter == LatticeFilter::Nearest) return Select(distance >= 0.0f && distance < 1.0f, Splat<F>(1.0f), F{});
    const auto integralTo = [](F end) {
        end = Clamp(end, -1.0f, 1.0f);
        return end + end * Square(end) * (0.5f * Abs(end) - 1.0f);
    };
    return integralTo(distance + extent) - integralTo(distance);
}

// The first and last lattice line under positions from `lowest` to `highest`.
struct LineRange {
    int first, last;
};

KORNAVALE_PIXEL LineRange LinesUnder(float lowest, float highest, float cellSize, float extent) {
    return {Truncate(Floor(lowest / cellSize)), Truncate(Floor(highest / cellSize + extent)) + 1};
}

// Hashes each lattice point as it is needed. The CPU has another source of points, which keeps them for a tile.
struct HashedPoints {
    const Lattice& lattice;

    template <class Ints>
    struct Reader {
        const Lattice& lattice;
        Ints firstColumn;

        template <int Count>
        KORNAVALE_PIXEL auto Point(int column, int row) const {
            return LatticePoint<Count>(lattice, firstColumn + column, row);
        }
    };

    template <class Ints>
    KORNAVALE_PIXEL Reader<Ints> From(Ints firstColumn, float) const {
        return {lattice, firstColumn};
    }
};

// The first Count values of the noise; the others are left at 0.
template <int Count, class F, class Points>
KORNAVALE_PIXEL Rgb<F> SampleLattice(const Points& points, const NoisePosition<F>& at) {
    const Lattice& lattice = points.lattice;
    const F across = at.x / lattice.cellWidth;
    const F down = at.y / lattice.cellHeight;
    const F firstColumn = Floor(across);
    F columnWeights[MOST_LATTICE_COLUMNS];
    for (int column = 0; column < lattice.columns; ++column) {
        columnWeights[column] =
            LatticeWeight(lattice.filter, across - firstColumn - ToFloat(column), lattice.cellsAcross);
    }
    const auto reader = points.From(Truncate(firstColumn), at.firstX - at.stray);
    const LineRange rows = LinesUnder(at.rowY - at.stray, at.rowY + at.stray, lattice.cellHeight, lattice.cellsDown);

    Rgb<F> sum = {};
    for (int row = rows.first; row <= rows.last; ++row) {
        Rgb<F> rowSum = {};
        for (int column = 0; column < lattice.columns; ++column) {
            const Rgb<F> point = reader.template Point<Count>(column, row);
            for (int i = 0; i < Count; ++i) rowSum[i] += point[i] * columnWeights[column];
        }
        const F rowWeight = LatticeWeight(lattice.filter, down - ToFloat(row), lattice.cellsDown);
        for (int i = 0; i < Count; ++i) sum[i] += rowSum[i] * rowWeight;
    }
    return sum * lattice.gain;
}

// A module's lattices as pixel functions ask for them: Sample<Count>(which, position).
struct HashedNoise {
    const Lattice* lattices;

    template <int Count, class F>
    KORNAVALE_PIXEL Rgb<F> Sample(int which, const NoisePosition<F>& at) const {
        return SampleLattice<Count>(HashedPoints{lattices[which]}, at);
    }
};

KORNAVALE_PIXEL_END
}  // namespace kornavale
