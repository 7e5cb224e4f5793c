// SPDX-License-Identifier: MIT
#pragma once

#include "TTimer.h"

#include <functional>
#include <memory>

namespace Velmora {

/// A timer that tells its owner after each expiry, once the handler has run: the driver's ticks,
/// watched by whoever made the driver's timer. Everything else goes to the timer it wraps.
class TObservedTimer final : public TTimer {
public:
    /// Wraps `timer` (owned); `afterEach` runs after every call of the handler.
    TObservedTimer(std::unique_ptr<TTimer> timer, std::function<void()> afterEach);

    int GetInterval() const override { return m_timer->GetInterval(); }
    void SetInterval(int milliseconds) override { m_timer->SetInterval(milliseconds); }
    bool GetEnabled() const override { return m_timer->GetEnabled(); }
    void SetEnabled(bool enabled) override { m_timer->SetEnabled(enabled); }
    void SetOnTimer(std::function<void()> handler) override;

private:
    std::unique_ptr<TTimer> m_timer;
    std::function<void()> m_afterEach;
};

} // namespace Velmora
