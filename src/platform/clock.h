#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kornavale {

// Time that only runs forwards, whatever is done to the calendar clock.
using Tick = std::chrono::steady_clock::time_point;
inline Tick CurrentTick() { return std::chrono::steady_clock::now(); }

struct LocalTime {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime CurrentLocalTime();

// Year to second in digits: `within` stands inside the date and inside the time, `between` parts the two.
std::string TimeStampText(const LocalTime& time, std::string_view within, std::string_view between);

}  // namespace kornavale
