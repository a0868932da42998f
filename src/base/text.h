// Walking through text line by line.
#pragma once

#include <algorithm>
#include <string_view>

namespace kornavale {

// Removes the first line from `text` and returns it without its line feed.
constexpr std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// Removes `prefix` if the text starts with it.
constexpr bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

constexpr bool IsBlank(char character) { return character == ' ' || character == '\t' || character == '\r'; }

constexpr std::string_view WithoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

// Unlike those of <cctype>, these do not follow the host's locale.
constexpr bool IsAsciiDigit(char character) { return character >= '0' && character <= '9'; }
constexpr char AsciiUpperCase(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}
constexpr bool IsAsciiLetter(char character) {
    return AsciiUpperCase(character) >= 'A' && AsciiUpperCase(character) <= 'Z';
}

}  // namespace kornavale
