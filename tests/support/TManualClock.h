// SPDX-License-Identifier: MIT
#pragma once

#include "TReferenceClock.h"

/// A clock that only moves when told to; counts microseconds.
class TManualClock final : public TReferenceClock {
public:
    static constexpr std::int64_t kFrequency = 1'000'000;

    std::int64_t GetCounter() const override { return FCounter; }
    std::int64_t GetFrequency() const override { return kFrequency; }

    void SetCounter(std::int64_t counter) { FCounter = counter; }
    void AdvanceMilliseconds(std::int64_t ms) { FCounter += ms * 1000; }
    void AdvanceSeconds(double s) { FCounter += static_cast<std::int64_t>(s * kFrequency); }

private:
    std::int64_t FCounter = 1'000'000'000; // arbitrary origin
};
