// The FNV-1a hash, for naming content. Saved projects hold its results, so the constants never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace kornavale {

template <class Word, Word OFFSET_BASIS, Word PRIME>
class FnvHash {
public:
    constexpr void AddByte(std::uint8_t byte) { value_ = (value_ ^ byte) * PRIME; }

    constexpr void AddBytes(std::string_view bytes) {
        for (const char byte : bytes) AddByte(static_cast<std::uint8_t>(byte));
    }

    // Eight bytes, the least significant first.
    constexpr void AddInteger(std::uint64_t integer) {
        for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<std::uint8_t>(integer >> shift));
    }

    constexpr Word Value() const { return value_; }

private:
    Word value_ = OFFSET_BASIS;
};

using FnvHash32 = FnvHash<std::uint32_t, 0x811c9dc5, 16777619>;
// Not the published offset basis.
using FnvHash64 = FnvHash<std::uint64_t, 0x14650fb0739d0383, 0x100000001b3>;

}  // namespace kornavale
