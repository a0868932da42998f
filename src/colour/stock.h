// The chosen stock with the user's trims, and its colour rendering. Its curve shape is built in colour/film.h.
#pragma once

#include "colour/negative_stocks.h"
#include "colour/tone_masks.h"

namespace kornavale {

class HostParamArray;

// Shadow density, highlight rolloff and saturation include their trims.
struct StockParams : NegativeStock {
    Stock id = Stock::Aurora50D;
    Rgb<float> toe = {};
    Rgb<float> shoulder = {};
    float strength = 0;  // 0 with "Film Look" off
};

StockParams ReadStock(const HostParamArray& params);

KORNAVALE_PIXEL_BEGIN

// Stocks are described in DaVinci Wide Gamut and Intermediate.
template <class F>
KORNAVALE_PIXEL Rgb<F> StockColorPixel(const Rgb<F>& pixel, const StockParams& stock, const WorkingSpacePlan& ws) {
    Rgb<F> di = ws.IsDwg() ? pixel : EncodeLog(WsLogToDwgLinear(pixel, ws), DAVINCI_INTERMEDIATE_CURVE);
    di = Transform(stock.channelMix, di);
    const Tones<F> masks = ToneMasks(Luma(di));
    di += stock.shadowTint * masks.shadow + stock.highlightTint * masks.highlight;
    di = Saturate(di, Luma(di), stock.saturation);

    const Rgb<F> rendered = ws.IsDwg() ? di : DwgLinearToWsLog(DecodeLog(di, DAVINCI_INTERMEDIATE_CURVE), ws);
    const Rgb<F> mixed = Mix(pixel, rendered, stock.strength);
    return IsMonochrome(stock.id) ? Grey(Luma(mixed)) : mixed;
}

KORNAVALE_PIXEL_END
}  // namespace kornavale
