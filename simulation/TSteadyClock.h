// SPDX-License-Identifier: MIT
#pragma once

#include "TReferenceClock.h"

/// The reference clock of the running program: std::chrono::steady_clock, which is monotonic and
/// resolves in nanoseconds on Linux.
class TSteadyClock final : public TReferenceClock {
public:
    std::int64_t GetCounter() const override;
    std::int64_t GetFrequency() const override;

    /// The process-wide instance; stateless, so sharing it is safe.
    static const TSteadyClock& Instance();
};
