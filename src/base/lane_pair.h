// Two groups of lanes as one F. The colour steps are long chains in which each instruction waits for the one before;
// interleaving a second group gives the processor something to do meanwhile. Included by base/lanes.h.
#pragma once

#include <type_traits>

#include "base/lanes_x86.h"

namespace kornavale {
// Lets code written for one group of lanes run on two at once, by overloading the lane operators
// and functions for a pair. Nearly all of them go through OnBothGroups, which applies the
// single-group operation to the left halves and then to the right ones. Loads, stores and lane
// numbers treat the pair as one run of twice KORNAVALE_LANES values, left group first.
KORNAVALE_PIXEL_BEGIN

template <class Group>
struct LanePair {
    // The left group holds the lower lane numbers and the lower addresses.
    Group left, right;
};

// Matches the bare type, without const or reference, which is what operands passed by value deduce
// to.
template <class T>
inline constexpr bool IS_LANE_PAIR = false;
template <class Group>
inline constexpr bool IS_LANE_PAIR<LanePair<Group>> = true;

// Pairs, with plain numbers among them at most.
template <class... Operands>
concept PairOperands = (IS_LANE_PAIR<Operands> || ...) &&
                       ((IS_LANE_PAIR<Operands> || std::is_arithmetic_v<Operands>)&&...);

// A plain number is handed unchanged to both calls, so pair * 2.0f doubles every lane. The type of
// the result follows from the function: comparing float groups gives a pair of masks.
template <class Function, class... Operands>
inline auto OnBothGroups(Function function, Operands... operands) {
    // The side is a type instead of a bool value, so one lambda serves both calls and the choice
    // is known at compile time.
    const auto groupOf = []<class T>(T operand, auto side) {
        if constexpr (IS_LANE_PAIR<T>) {
            return side ? operand.right : operand.left;
        } else {
            return operand;
        }
    };
    const auto left = function(groupOf(operands, std::false_type{})...);
    // The local is const, and without the removal the result would be a pair of const groups, a
    // type that the overloads for LanePair<Lanes> do not match.
    return LanePair<std::remove_const_t<decltype(left)>>{left, function(groupOf(operands, std::true_type{})...)};
}

// clang-format off
#define KORNAVALE_PAIR_FUNCTION(name, result)                           \
    template <class... Operands> requires PairOperands<Operands...>     \
    inline auto name(Operands... operands) {                            \
        return OnBothGroups([](auto... groups) { return result; }, operands...); \
    }
// For && and || this means that both operands are evaluated, as with any overloaded operator: the
// right side cannot rely on the left one as a guard.
#define KORNAVALE_PAIR_OPERATOR(op)                                     \
    template <class A, class B> requires PairOperands<A, B>             \
    inline auto operator op(A a, B b) {                                 \
        return OnBothGroups([](auto x, auto y) { return x op y; }, a, b); \
    }
// The inner call gets single groups, which PairOperands rejects, so it resolves to the overload
// for one group and does not call itself.
KORNAVALE_PAIR_FUNCTION(Min, Min(groups...))
KORNAVALE_PAIR_FUNCTION(Max, Max(groups...))
KORNAVALE_PAIR_FUNCTION(Sqrt, Sqrt(groups...))
KORNAVALE_PAIR_FUNCTION(Floor, Floor(groups...))
KORNAVALE_PAIR_FUNCTION(Truncate, Truncate(groups...))
KORNAVALE_PAIR_FUNCTION(ToFloat, ToFloat(groups...))
KORNAVALE_PAIR_OPERATOR(+)  KORNAVALE_PAIR_OPERATOR(-)  KORNAVALE_PAIR_OPERATOR(*)  KORNAVALE_PAIR_OPERATOR(/)
KORNAVALE_PAIR_OPERATOR(<)  KORNAVALE_PAIR_OPERATOR(>)  KORNAVALE_PAIR_OPERATOR(<=) KORNAVALE_PAIR_OPERATOR(>=)
KORNAVALE_PAIR_OPERATOR(==) KORNAVALE_PAIR_OPERATOR(!=) KORNAVALE_PAIR_OPERATOR(&&) KORNAVALE_PAIR_OPERATOR(||)
KORNAVALE_PAIR_OPERATOR(&)  KORNAVALE_PAIR_OPERATOR(<<) KORNAVALE_PAIR_OPERATOR(>>) KORNAVALE_PAIR_OPERATOR(^)
#undef KORNAVALE_PAIR_FUNCTION
#undef KORNAVALE_PAIR_OPERATOR
    // clang-format on

    template <class Group>
    inline LanePair<Group> operator-(LanePair<Group> pair) {
    return {-pair.left, -pair.right};
}

// The sum must have the pair's own type, since it is assigned back.
template <class Group, class B>
inline void operator+=(LanePair<Group>& pair, B addend) {
    pair = pair + addend;
}

template <class A, class B>
requires PairOperands<LanePair<LaneInts>, A, B>
inline auto Select(LanePair<LaneInts> mask, A whenSet, B otherwise) {
    // The conditional on a vector mask picks lane by lane and does not branch, so both values have
    // been computed by then.
    return OnBothGroups([](LaneInts set, auto x, auto y) { return set ? x : y; }, mask, whenSet, otherwise);
}

template <class To, class Group>
inline To BitCast(LanePair<Group> pair) {
    using ToGroup = decltype(To::left);
    // Between vector types of equal size such a cast keeps the bits and does not convert the
    // numbers.
    return {ToGroup(pair.left), ToGroup(pair.right)};
}

// Joining the masks first leaves a single test for both groups.
inline bool Any(LanePair<LaneInts> mask) { return Any(mask.left | mask.right); }

template <std::size_t Size>
inline LanePair<Lanes> Lookup(const std::array<float, Size>& table, LanePair<LaneInts> index) {
    return {Lookup(table, index.left), Lookup(table, index.right)};
}

// The argument just selects the overload. With 8 lanes, the right group's numbers are 8 higher
// than the left's, so they run on without a gap.
inline LanePair<LaneInts> LaneNumbers(LanePair<Lanes>) {
    return {LaneNumbers(Lanes{}), LaneNumbers(Lanes{}) + KORNAVALE_LANES};
}

// Reads twice KORNAVALE_LANES floats, all of which must be readable. The second argument carries
// the type alone.
inline LanePair<Lanes> LoadLanes(const float* values, LanePair<Lanes>) {
    return {LoadLanes(values, Lanes{}), LoadLanes(values + KORNAVALE_LANES, Lanes{})};
}

// Mirrors LoadLanes, and overwrites the same number of floats.
inline void Store(float* values, LanePair<Lanes> pair) {
    Store(values, pair.left);
    Store(values + KORNAVALE_LANES, pair.right);
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
