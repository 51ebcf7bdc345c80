#pragma once
// The clock the program measures delays and waits with (a macro's recorded delays, the report
// turns, a program's time in front): milliseconds from a monotonic tick. The time of day is no use
// for it: a time sync or the end of daylight saving steps it, and a wait across the step would
// read as almost a day (or as nothing).
#include <cstdint>
#include <functional>

using MillisecondClock = std::function<int64_t()>;

// Milliseconds since an arbitrary start that never goes backwards and ignores changes of the
// system's date and time.
int64_t MonotonicMilliseconds();
