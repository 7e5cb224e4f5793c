// SPDX-License-Identifier: MIT
#pragma once

#include "TTimer.h"

#include <QTimer>

namespace Velmora {

/// The driver's timer on a QTimer of the UI thread's event loop, with millisecond precision
/// (Qt::PreciseTimer: the default coarse timer may stretch a 15-ms period by 5 %).
/// Destroying the adapter stops the timer: no handler call follows.
class TQtTimer final : public TTimer {
public:
    TQtTimer();

    int GetInterval() const override { return m_timer.interval(); }
    void SetInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    bool GetEnabled() const override { return m_timer.isActive(); }
    void SetEnabled(bool enabled) override;
    void SetOnTimer(std::function<void()> handler) override { m_onTimer = std::move(handler); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimer;
};

} // namespace Velmora
