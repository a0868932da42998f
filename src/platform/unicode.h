// Text is UTF-8 everywhere but in a call to Windows. Both conversions refuse malformed text rather than repair it,
// since a repaired path names another file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kornavale {

std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

}  // namespace kornavale
