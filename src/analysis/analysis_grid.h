// The frame boiled down to 160 x 90 cells of mean light, from which the white balance is read.
#pragma once

#include "chain/host_frame.h"
#include "chain/pixel_settings.h"

namespace kornavale {

inline constexpr int GRID_COLUMNS = 160, GRID_ROWS = 90;
using AnalysisGrid = std::array<Rgb<float>, GRID_COLUMNS * GRID_ROWS>;

// What one cell covers of one axis of the frame, in pixels.
struct CellSpan {
    float from, to;
    int first, end;  // the pixels that it touches
};

KORNAVALE_PIXEL_BEGIN

// Where a cell starts on a whole pixel, the quotient is that whole number.
KORNAVALE_PICKS_INTEGER CellSpan SpanOfCell(int cell, int cells, int pixels) {
    const float from = RoundedQuotient(ToFloat(cell) * ToFloat(pixels), ToFloat(cells)),
                to = RoundedQuotient(ToFloat(cell + 1) * ToFloat(pixels), ToFloat(cells));
    return {from, to, Truncate(from), Min(-Truncate(Floor(-to)), pixels)};
}

// The shares of a span's pixels add up to 1.
KORNAVALE_PIXEL float ShareOfSpan(const CellSpan& span, int pixel) {
    return (Min(ToFloat(pixel + 1), span.to) - Max(ToFloat(pixel), span.from)) / (span.to - span.from);
}

template <class F>
KORNAVALE_PIXEL Rgb<F> BalancedLight(const PixelSettings& settings, const Rgb<F>& source) {
    const Rgb<F> decoded = CameraDecodePixel(source, settings.camera, settings.ws);
    return DecodeLight(settings.balanceOn ? BalancePixel(decoded, settings.balance, settings.ws) : decoded,
                       settings.ws);
}

// The mean of lightAt(x) along one row of a cell.
template <class LightAt>
KORNAVALE_PIXEL Rgb<float> MeanOverSpan(const CellSpan& span, const LightAt& lightAt) {
    Rgb<float> mean = {};
    for (int pixel = span.first; pixel < span.end; ++pixel) mean += lightAt(pixel) * ShareOfSpan(span, pixel);
    return mean;
}

// One cell on its own, without weave, as a kernel makes it.
KORNAVALE_PIXEL Rgb<float> AnalysisCell(const PixelSettings& settings, const HostFrame& source, int column, int row) {
    const CellSpan across = SpanOfCell(column, GRID_COLUMNS, source.size.width);
    return MeanOverSpan(SpanOfCell(row, GRID_ROWS, source.size.height), [&](int y) {
        return MeanOverSpan(across, [&](int x) { return BalancedLight(settings, FetchHostPixel(source, x, y)); });
    });
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
