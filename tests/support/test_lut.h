/*
 * Builds small LUTs in memory and puts them into render settings, with no file involved.
 */
#pragma once

#include "chain/render_settings.h"

namespace kornavale {

// A table that changes every colour, and differently for each id.
inline std::shared_ptr<const LoadedLut> MakeLut(LutContentId id, int size = 5, std::uint32_t loadSerial = 1) {
    const float last = size - 1.0f;
    LoadedLut lut = {.header = {.size = size, .scale = {last, last, last}}, .id = id, .loadSerial = loadSerial};
    // Three values for each table entry, so 375 for size 5.
    for (int i = 0; i < 3 * size * size * size; ++i) lut.table.push_back(Hash(i + 7919 * static_cast<int>(id)));
    return std::make_shared<const LoadedLut>(std::move(lut));
}

inline void UseLut(RenderSettings& settings, std::shared_ptr<const LoadedLut> lut) {
    settings.lut = lut->header;
    // This bare pointer stays valid because creativeLut shares ownership of the table.
    settings.lutTable = lut->table.data();
    settings.creativeLut = std::move(lut);
}

}  // namespace kornavale
