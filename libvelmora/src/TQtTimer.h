#pragma once

#include "TTimer.h"

#include <QTimer>

/// The driver's timer on a QTimer of the UI thread's event loop, with millisecond precision
/// (Qt::PreciseTimer: the default coarse timer may stretch a 15-ms period by 5 %).
/// Destroying the adapter stops the timer: no handler call follows.
class TQtTimer final : public TTimer {
public:
    TQtTimer();

    int GetInterval() const override { return FTimer.interval(); }
    void SetInterval(int milliseconds) override { FTimer.setInterval(milliseconds); }
    bool GetEnabled() const override { return FTimer.isActive(); }
    void SetEnabled(bool enabled) override;
    void SetOnTimer(std::function<void()> handler) override { FOnTimer = std::move(handler); }

private:
    QTimer FTimer;
    std::function<void()> FOnTimer;
};
