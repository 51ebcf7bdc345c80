#pragma once
// The local wall-clock time of day, to the millisecond, as recording measures it.
#include <functional>

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

using TimeOfDayClock = std::function<TimeOfDay()>;

// The local time of day now.
TimeOfDay LocalTimeOfDay();

constexpr long kMillisecondsPerDay = 24L * 60 * 60 * 1000;

// Milliseconds from `earlier` to `later`. A later time of day that reads smaller lies past
// midnight: the wait is counted forward through it, never as most of a day backwards.
long MillisecondsBetween(const TimeOfDay& earlier, const TimeOfDay& later);
