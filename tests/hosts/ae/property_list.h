// The property list by which After Effects and Premiere know the effect before they load the file, byte for byte as
// the hosts read it, padding included.
#pragma once

#include <cstdint>
#include <string>

#include "base/build_config.h"

namespace kornavale::adobe_host {

inline std::string Word(std::uint32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

// The vendor and the key are stored backwards, as little-endian numbers; the data is zero-padded to four bytes.
inline std::string Property(const char* storedKey, std::uint32_t length, const std::string& paddedData) {
    return std::string("MIB8") + storedKey + Word(0) + Word(length) + paddedData;
}

inline std::string ExpectedPropertyList() {
    using namespace std::string_literals;
    std::string address = static_cast<char>(sizeof KORNAVALE_HELP_ADDRESS - 1) + std::string(KORNAVALE_HELP_ADDRESS);
    address.resize((address.size() + 3) / 4 * 4);
    return "\1\0"s + Word(0) + Word(13) +                // version 1, then 13 properties
           Property("dnik", 4, "TKFe") +                 // an effect
           Property("eman", 12, "\x09Kornavale\0\0"s) +  // counted strings
           Property("gtac", 12, "\x09Kornavale\0\0"s) +
           Property("4668", 12, "EffectMain\0\0"s) +        // the 64-bit Windows entry point
           Property("RVPe", 4, "\2\0\0\0"s) +               // the list's version, 2.0
           Property("RVSe", 4, "\x0D\0\x1D\0"s) +           // the effect interface's, 13.29
           Property("REVe", 4, "\x01\x88\x14\0"s) +         // the effect's, 2.9.1 build 1
           Property("FNIe", 2, "\0\0\0\0"s) +               // two padding bytes beyond the length
           Property("OLGe", 4, "\x06\0\0\x02"s) +           // deep colour, wide time input, may move on a still
           Property("2LGe", 4, "\x09\x14\0\x2A"s) +         // smart, float, threaded, GPU, DirectX, asked again
           Property("ANMe", 16, "\x0EKRNV Kornavale\0"s) +  // the match name, fixed forever
           Property("LFea", 4, Word(0)) +                   // reserved
           Property("LRUe", static_cast<std::uint32_t>(address.size()), address);
}

}  // namespace kornavale::adobe_host
