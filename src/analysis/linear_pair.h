// Two numbers, for the solvers and for the geometry of the vectorscope.
#pragma once

#include <cmath>
#include <optional>

namespace kornavale {

struct Pair {
    double x = 0, y = 0;

    friend constexpr Pair operator+(Pair a, Pair b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pair operator-(Pair a, Pair b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Pair operator*(Pair a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr double Dot(Pair a, Pair b) { return a.x * b.x + a.y * b.y; }
constexpr double Cross(Pair a, Pair b) { return a.x * b.y - a.y * b.x; }
inline double Length(Pair pair) { return std::sqrt(Dot(pair, pair)); }
inline Pair Direction(Pair pair) { return pair * (1 / Length(pair)); }

// How much of each of two changes cancels what was missed. Nothing when they point the same way, or are not numbers.
inline std::optional<Pair> NewtonStep(Pair missed, Pair first, Pair second, double singular) {
    const double determinant = Cross(first, second);
    const Pair step = Pair{Cross(second, missed), Cross(missed, first)} * (1 / determinant);
    if (!(std::abs(determinant) > singular) || !std::isfinite(step.x) || !std::isfinite(step.y)) return std::nullopt;
    return step;
}

}  // namespace kornavale
