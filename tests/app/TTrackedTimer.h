// SPDX-License-Identifier: MIT
#pragma once

#include "TManualTimer.h"
#include "TTimer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// A manual timer that also tells a shared counter how many timers are alive, so that a test can
/// see the window free its demo, and, if given one, keeps itself in a shared list of the timers
/// alive, oldest first.
class TTrackedTimer final : public TTimer {
public:
    explicit TTrackedTimer(std::shared_ptr<int> alive,
                           std::shared_ptr<std::vector<TTrackedTimer*>> living = {})
        : FAlive(std::move(alive)), FLiving(std::move(living)) {
        ++*FAlive;
        if (FLiving)
            FLiving->push_back(this);
    }
    ~TTrackedTimer() override {
        --*FAlive;
        if (FLiving)
            FLiving->erase(std::find(FLiving->begin(), FLiving->end(), this));
    }

    int GetInterval() const override { return FTimer.GetInterval(); }
    void SetInterval(int milliseconds) override { FTimer.SetInterval(milliseconds); }
    bool GetEnabled() const override { return FTimer.GetEnabled(); }
    void SetEnabled(bool enabled) override { FTimer.SetEnabled(enabled); }
    void SetOnTimer(std::function<void()> handler) override {
        FTimer.SetOnTimer(std::move(handler));
    }
    /// Calls the handler as the event loop would: only while enabled.
    bool Fire() { return FTimer.Fire(); }

private:
    TManualTimer FTimer;
    std::shared_ptr<int> FAlive;
    std::shared_ptr<std::vector<TTrackedTimer*>> FLiving;
};
