// Three channels of anything, with arithmetic that goes channel by channel.
#pragma once

#include "base/maths.h"

namespace kornavale {

template <class T>
struct Rgb {
    T r, g, b;

    constexpr T& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : b; }
    constexpr const T& operator[](int channel) const { return channel == 0 ? r : channel == 1 ? g : b; }
};

template <class T>
inline constexpr bool IS_RGB = false;
template <class T>
inline constexpr bool IS_RGB<Rgb<T>> = true;

// At least one of the operands has channels; the others stand for all three.
template <class... Operands>
concept HasChannels = (IS_RGB<Operands> || ...);

// Rows that each weigh R, G and B.
using Matrix3 = Rgb<Rgb<float>>;

KORNAVALE_TABLE Rgb<float> REC709_LUMA_WEIGHTS = {0.2126f, 0.7152f, 0.0722f};

KORNAVALE_PIXEL_BEGIN

template <int Channel, class T>
KORNAVALE_PIXEL const auto& ChannelOf(const T& operand) {
    if constexpr (IS_RGB<T>) {
        return operand[Channel];
    } else {
        return operand;
    }
}

// Calls the function for red, green and blue, handing it that channel of every Rgb operand and the others whole.
template <class Function, class... Operands>
KORNAVALE_PIXEL auto PerChannel(Function function, const Operands&... operands) {
    using Result = decltype(function(ChannelOf<0>(operands)...));
    return Rgb<Result>{function(ChannelOf<0>(operands)...), function(ChannelOf<1>(operands)...),
                       function(ChannelOf<2>(operands)...)};
}

template <class T>
KORNAVALE_PIXEL Rgb<T> Grey(T level) {
    return {level, level, level};
}

// One colour in every lane.
template <class F>
KORNAVALE_PIXEL Rgb<F> SplatRgb(const Rgb<float>& colour) {
    return {Splat<F>(colour.r), Splat<F>(colour.g), Splat<F>(colour.b)};
}

#define KORNAVALE_RGB_OPERATOR(op)                                                                 \
    template <class A, class B>                                                                    \
    requires HasChannels<A, B> KORNAVALE_PIXEL auto operator op(A a, B b) {                        \
        using Result = decltype(ChannelOf<0>(a) op ChannelOf<0>(b));                               \
        return Rgb<Result>{ChannelOf<0>(a) op ChannelOf<0>(b), ChannelOf<1>(a) op ChannelOf<1>(b), \
                           ChannelOf<2>(a) op ChannelOf<2>(b)};                                    \
    }                                                                                              \
    template <class T, class B>                                                                    \
    KORNAVALE_PIXEL void operator op##=(Rgb<T>& a, B b) {                                          \
        a = a op b;                                                                                \
    }
KORNAVALE_RGB_OPERATOR(+)
KORNAVALE_RGB_OPERATOR(-)
KORNAVALE_RGB_OPERATOR(*)
KORNAVALE_RGB_OPERATOR(/)
#undef KORNAVALE_RGB_OPERATOR

template <class F, class Limit>
KORNAVALE_PIXEL Rgb<F> Min(const Rgb<F>& pixel, Limit limit) {
    return {Min(pixel.r, ChannelOf<0>(limit)), Min(pixel.g, ChannelOf<1>(limit)), Min(pixel.b, ChannelOf<2>(limit))};
}

template <class F, class Limit>
KORNAVALE_PIXEL Rgb<F> Max(const Rgb<F>& pixel, Limit limit) {
    return {Max(pixel.r, ChannelOf<0>(limit)), Max(pixel.g, ChannelOf<1>(limit)), Max(pixel.b, ChannelOf<2>(limit))};
}

template <class F>
KORNAVALE_PIXEL Rgb<F> Select(MaskOf<F> mask, const Rgb<F>& whenSet, const Rgb<F>& otherwise) {
    return {Select(mask, whenSet.r, otherwise.r), Select(mask, whenSet.g, otherwise.g),
            Select(mask, whenSet.b, otherwise.b)};
}

// Lane by lane: whether any channel differs.
template <class F>
KORNAVALE_PIXEL MaskOf<F> Differs(const Rgb<F>& a, const Rgb<F>& b) {
    return a.r != b.r || a.g != b.g || a.b != b.b;
}

template <class F>
KORNAVALE_PIXEL F SmallestChannel(const Rgb<F>& pixel) {
    return Min(Min(pixel.r, pixel.g), pixel.b);
}

template <class F>
KORNAVALE_PIXEL F LargestChannel(const Rgb<F>& pixel) {
    return Max(Max(pixel.r, pixel.g), pixel.b);
}

template <class A, class B>
KORNAVALE_PIXEL auto Dot(const Rgb<A>& a, const Rgb<B>& b) {
    return a.r * b.r + a.g * b.g + a.b * b.b;
}

// With Rec.709 weights, of light or of code values alike.
template <class F>
KORNAVALE_PIXEL F Luma(const Rgb<F>& pixel) {
    return Dot(REC709_LUMA_WEIGHTS, pixel);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> Transform(const Matrix3& matrix, const Rgb<F>& pixel) {
    return {Dot(matrix.r, pixel), Dot(matrix.g, pixel), Dot(matrix.b, pixel)};
}

// The weights that give, before a matrix, what `weights` give after it.
KORNAVALE_PIXEL Rgb<float> WeightsBefore(const Matrix3& matrix, const Rgb<float>& weights) {
    return matrix.r * weights.r + matrix.g * weights.g + matrix.b * weights.b;
}

// The matrix that does `first` and then `second`.
KORNAVALE_PIXEL Matrix3 Chained(const Matrix3& first, const Matrix3& second) {
    return {WeightsBefore(first, second.r), WeightsBefore(first, second.g), WeightsBefore(first, second.b)};
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
