/*
 * Reads the calendar clock as local time and spells such a time out as text, with separators the
 * caller picks.
 */
#include "platform/clock.h"

#include <ctime>

#include "base/number_text.h"

namespace kornavale {

LocalTime CurrentLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
#ifdef _WIN32
    // The two systems take these arguments in opposite order. Both fill our own struct, not a
    // static one that other threads share.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string TimeStampText(const LocalTime& time, std::string_view within, std::string_view between) {
    std::string text = PaddedText(time.year, 4);
    text.append(within).append(PaddedText(time.month, 2)).append(within).append(PaddedText(time.day, 2));
    text.append(between).append(PaddedText(time.hour, 2));
    return text.append(within).append(PaddedText(time.minute, 2)).append(within).append(PaddedText(time.second, 2));
}

}  // namespace kornavale
