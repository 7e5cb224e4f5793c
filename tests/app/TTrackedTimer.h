#pragma once

#include "TManualTimer.h"
#include "TTimer.h"

#include <functional>
#include <memory>

/// A manual timer that also tells a shared counter how many timers are alive, so that a test can
/// see the window free its demo.
class TTrackedTimer final : public TTimer {
public:
    explicit TTrackedTimer(std::shared_ptr<int> alive) : FAlive(std::move(alive)) { ++*FAlive; }
    ~TTrackedTimer() override { --*FAlive; }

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
};
