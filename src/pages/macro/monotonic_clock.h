#pragma once
// The clock recording measures delays with: milliseconds from a monotonic tick. The time of day is
// no use for it: a time sync or the end of daylight saving steps it, and a wait across the step
// would read as almost a day (or as nothing).
#include <cstdint>
#include <functional>

using MillisecondClock = std::function<int64_t()>;

// Milliseconds since an arbitrary start that never goes backwards and ignores changes of the
// system's date and time.
int64_t MonotonicMilliseconds();
