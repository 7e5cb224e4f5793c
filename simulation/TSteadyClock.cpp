// SPDX-License-Identifier: MIT
#include "TSteadyClock.h"

#include <chrono>

std::int64_t TSteadyClock::GetCounter() const {
    return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::int64_t TSteadyClock::GetFrequency() const {
    using Period = std::chrono::steady_clock::period;
    // With num 1 the period is 1/den s, so den ticks make one second: a nanosecond clock gives
    // 1000000000.
    static_assert(Period::num == 1, "the counter must tick a whole fraction of a second");
    return static_cast<std::int64_t>(Period::den);
}

const TSteadyClock& TSteadyClock::Instance() {
    // A function-local static, built once at the first call.
    static const TSteadyClock clock;
    return clock;
}
