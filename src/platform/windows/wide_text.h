// UTF-8 to and from the strings that Windows takes.
#pragma once

#include "platform/unicode.h"

namespace kornavale {

// Empty for malformed text.
inline std::wstring ToWide(std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text).value_or(u"");
    return {units.begin(), units.end()};
}

inline std::optional<std::string> FromWide(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace kornavale
