// Smooth noise from random values at the nodes of a lattice. A pixel gets the mean of the field over its own square,
// which keeps noise that is finer than the pixels from aliasing.
#pragma once

#include "base/hash.h"
#include "base/maths.h"

namespace kornavale {

// Beyond this a pixel covers too many nodes to visit.
inline constexpr int MOST_CELLS_PER_PIXEL = 9;
inline constexpr int MOST_NODES_PER_PIXEL = MOST_CELLS_PER_PIXEL + 2;

enum class NoiseForm {
    Area,    // the mean over the pixel
    Point,   // the field at the pixel's corner, scaled to the variance that the mean would have
    Blocky,  // one value for a whole cell
};

// In pixels.
struct CellSize {
    float across, down;

    constexpr CellSize operator*(float factor) const { return {across * factor, down * factor}; }
    constexpr CellSize operator/(float divisor) const { return {across / divisor, down / divisor}; }
};

struct NoiseAxis {
    NoiseForm form = NoiseForm::Area;
    float cell = 1;
    float cellsPerPixel = 1;
    int nodes = 0;  // the most that one pixel weighs
};

struct NoiseGrid {
    NoiseAxis across, down;
    float gain = 0;
};

// What averaging over a pixel leaves of the variance of noise with cells of this size.
float NoiseVarianceFactor(float cell);

// `gain` scales noise of unit variance, noise within -1..1, and the lattice's own values.
NoiseGrid GaussianNoiseGrid(CellSize cell, float gain);
NoiseGrid ValueNoiseGrid(CellSize cell, float gain);
NoiseGrid BlockyNoiseGrid(CellSize cell, float gain);

// A lattice has CHANNELS values at each node, and NodeValues(lattice, column, row) gives them.
template <class Lattice>
struct Noise {
    NoiseGrid grid;
    Lattice lattice = {};

    constexpr explicit operator bool() const { return grid.gain != 0; }
};

// Evenly spread over -1/2..1/2.
template <int Channels>
struct UniformLattice {
    static constexpr int CHANNELS = Channels;
    std::array<std::uint32_t, Channels> seeds;
};

KORNAVALE_PIXEL_BEGIN

template <class F, int Count>
struct NoiseValues {
    F channel[Count];
};

template <class Ints>
KORNAVALE_PIXEL FloatOf<Ints> UniformAt(Ints column, Ints row, std::uint32_t seed) {
    return PixelHash(column, row, seed) - 0.5f;
}

// Two independent values of unit variance, by the Box-Muller transform.
template <class Ints>
KORNAVALE_PIXEL SineCosine<FloatOf<Ints>> GaussianPairAt(Ints column, Ints row, std::uint32_t radiusSeed,
                                                         std::uint32_t angleSeed) {
    const auto chance = Clamp(PixelHash(column, row, radiusSeed), 1e-7f, 0.9999999f);
    // The device's logarithm can come out above 0 just below 1.
    const auto radius = Sqrt(Max(Log2(chance) * (-2 * LN_2), 0.0f));
    const auto direction = SinCos(PixelHash(column, row, angleSeed) * (2 * PI));
    return {radius * direction.sine, radius * direction.cosine};
}

template <class Ints, int Channels>
KORNAVALE_PIXEL auto NodeValues(const UniformLattice<Channels>& lattice, Ints column, Ints row) {
    NoiseValues<FloatOf<Ints>, Channels> values;
    for (int i = 0; i < Channels; ++i) values.channel[i] = UniformAt(column, row, lattice.seeds[i]);
    return values;
}

// Here the last bit decides which block a pixel is in.
template <class F>
KORNAVALE_PICKS_INTEGER F InBlocks(F pixels, float cell) {
    return RoundedQuotient(pixels, cell);
}

// Smooth noise eases across a cell's edge, so there the device's fast division will do.
template <class F>
KORNAVALE_PIXEL F InCells(F pixels, const NoiseAxis& axis) {
    return axis.form == NoiseForm::Blocky ? InBlocks(pixels, axis.cell) : pixels / axis.cell;
}

// The integral of SmoothstepCubic from 0 to t.
template <class F>
KORNAVALE_PIXEL F CubicIntegral(F t) {
    return (t * t) * (t - 0.5f * (t * t));
}

template <class F>
KORNAVALE_PIXEL F SmoothstepIntegral(F t) {
    return CubicIntegral(Clamp01(t)) + Max(t - 1.0f, 0.0f);
}

// The field eases from node to node by smoothstep. This is the weight of all the nodes beyond one, for a pixel that
// starts `past` cells after it; a node's own weight is the step from the node before.
template <class F>
KORNAVALE_PIXEL F AreaShareBeyond(F past, const NoiseAxis& axis) {
    return (SmoothstepIntegral(past + axis.cellsPerPixel) - SmoothstepIntegral(past)) * axis.cell;
}

// visit(node, weight) for the nodes of a pixel that starts a `fraction` of a cell after node 0.
// A caller that knows how many nodes an area form can reach gives Nodes, and gets the loop unrolled.
template <int Nodes = 0, class F, class Visit>
KORNAVALE_PIXEL void ForEachNode(F fraction, const NoiseAxis& axis, const Visit& visit) {
    const int last = (Nodes > 0 ? Nodes : axis.nodes) - 1;
    const F end = fraction + axis.cellsPerPixel;
    F remaining = Splat<F>(1.0f);
    for (int node = 0; node <= last; ++node) {
        // AreaShareBeyond, less the terms that are 0 for this node.
        F beyond = {};
        if (node == 0 && last > 0) {
            beyond = Nodes == 0 && axis.form == NoiseForm::Point
                         ? SmoothstepCubic(fraction)
                         : (SmoothstepIntegral(end) - CubicIntegral(fraction)) * axis.cell;
        } else if (node == last - 1) {
            beyond = CubicIntegral(Max(end - ToFloat(node), 0.0f)) * axis.cell;
        } else if (node < last) {
            beyond = SmoothstepIntegral(end - ToFloat(node)) * axis.cell;
        }
        visit(node, remaining - beyond);
        remaining = beyond;
    }
}

// The first channels of the noise for the pixel whose top left is at (x, y), hashed on the spot.
template <int Channels, class F, class Lattice>
KORNAVALE_PIXEL NoiseValues<F, Channels> NoiseAt(const Noise<Lattice>& noise, F x, F y) {
    const F u = InCells(x, noise.grid.across), v = InCells(y, noise.grid.down);
    const IntOf<F> left = Truncate(Floor(u)), top = Truncate(Floor(v));
    NoiseValues<F, Channels> sum = {};
    ForEachNode(v - Floor(v), noise.grid.down, [&](int row, F rowWeight) {
        if (!Any(rowWeight != 0.0f)) return;
        ForEachNode(u - Floor(u), noise.grid.across, [&](int column, F columnWeight) {
            if (!Any(columnWeight != 0.0f)) return;
            const auto node = NodeValues(noise.lattice, left + column, top + row);
            const F weight = noise.grid.gain * rowWeight * columnWeight;
            for (int i = 0; i < Channels; ++i) sum.channel[i] += weight * node.channel[i];
        });
    });
    return sum;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
