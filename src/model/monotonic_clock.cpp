#include "model/monotonic_clock.h"

#include <chrono>

int64_t MonotonicMilliseconds() {
    // steady_clock is the system's monotonic counter (the performance counter on Windows).
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
