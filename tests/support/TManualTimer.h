// SPDX-License-Identifier: MIT
#pragma once

#include "TTimer.h"

#include <utility>

/// A timer that fires only when the test says so. Counts how often Enabled was written.
class TManualTimer final : public TTimer {
public:
    int GetInterval() const override { return FInterval; }
    void SetInterval(int milliseconds) override { FInterval = milliseconds; }
    bool GetEnabled() const override { return FEnabled; }
    void SetEnabled(bool enabled) override {
        FEnabled = enabled;
        ++FEnabledWrites;
    }
    void SetOnTimer(std::function<void()> handler) override { FOnTimer = std::move(handler); }

    /// Calls the handler as the event loop would: only while enabled.
    bool Fire() {
        if (!FEnabled || !FOnTimer)
            return false;
        FOnTimer();
        return true;
    }
    /// Calls the handler whatever the state, as a stale event would.
    void FireRegardless() {
        if (FOnTimer)
            FOnTimer();
    }
    int EnabledWrites() const { return FEnabledWrites; }

private:
    int FInterval = 1000;
    bool FEnabled = true; // deliberately not the demo's wanted state
    int FEnabledWrites = 0;
    std::function<void()> FOnTimer;
};
