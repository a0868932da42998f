// A file as it is put together in memory.
#pragma once

#include <cstdint>
#include <string>

namespace kornavale {

using ByteSink = std::string;

// Keeps the lowest eight bits, so the wider writers can pass a shifted value without masking it.
inline void PutU8(ByteSink& sink, std::uint32_t value) { sink += static_cast<char>(value & 0xFF); }

// Highest byte first: 0x1234 is written as 12 34.
inline void PutU16BE(ByteSink& sink, std::uint32_t value) {
    PutU8(sink, value >> 8);
    PutU8(sink, value);
}

inline void PutU32BE(ByteSink& sink, std::uint32_t value) {
    PutU16BE(sink, value >> 16);
    PutU16BE(sink, value);
}

// Lowest byte first: 0x1234 is written as 34 12.
inline void PutU16LE(ByteSink& sink, std::uint32_t value) {
    PutU8(sink, value);
    PutU8(sink, value >> 8);
}

inline void PutU32LE(ByteSink& sink, std::uint32_t value) {
    PutU16LE(sink, value);
    PutU16LE(sink, value >> 16);
}

}  // namespace kornavale
