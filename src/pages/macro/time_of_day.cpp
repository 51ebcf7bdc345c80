/*
 * Reads the local time of day to the millisecond and measures the forward gap between two
 * readings, wrapping once across midnight.
 */
#include "pages/macro/time_of_day.h"

#include <chrono>
#include <ctime>

namespace {
long MillisecondOfDay(const TimeOfDay& t) {
    return ((t.hour * 60L + t.minute) * 60L + t.second) * 1000L + t.millisecond;
}
}  // namespace

TimeOfDay LocalTimeOfDay() {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    TimeOfDay out;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    // Takes the millisecond part from the system clock's epoch count, which local time does not
    // carry.
    out.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return out;
}

long MillisecondsBetween(const TimeOfDay& earlier, const TimeOfDay& later) {
    long d = MillisecondOfDay(later) - MillisecondOfDay(earlier);
    // Adds a day when the later reading is smaller. For 23:59:59.500 then 00:00:00.200 this gives
    // 200 − 86399500 + 86400000 = 700 ms.
    if (d < 0) d += kMillisecondsPerDay;
    return d;
}
