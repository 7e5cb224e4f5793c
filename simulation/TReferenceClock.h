// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

/// A monotonic high-resolution counter: the time base of every simulation.
///
/// Only differences of the counter are meaningful; its origin is arbitrary (system start, say).
/// Production code uses TSteadyClock; tests inject a manual clock so that time is set exactly and
/// nothing ever sleeps.
class TReferenceClock {
public:
    virtual ~TReferenceClock() = default;

    /// Current tick count of the counter. Never decreases.
    virtual std::int64_t GetCounter() const = 0;

    /// Counter ticks per second; constant and positive.
    virtual std::int64_t GetFrequency() const = 0;

    /// The counter in seconds: counter / frequency, both read as signed 64-bit integers and
    /// divided in double precision. Whatever reads the time this way reads the same numbers as
    /// every simulation on this clock.
    double GetSeconds() const {
        return static_cast<double>(GetCounter()) / static_cast<double>(GetFrequency());
    }
};
