// SPDX-License-Identifier: MIT
#include "TQtTimer.h"

namespace Velmora {

TQtTimer::TQtTimer() {
    m_timer.setTimerType(Qt::PreciseTimer);
    // The connection's context is m_timer itself, so it ends with the timer; with no handler set,
    // a timeout does nothing.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (m_onTimer)
            m_onTimer();
    });
}

// Enabling a running timer restarts it, and the next timeout comes a full interval later.
void TQtTimer::SetEnabled(bool enabled) {
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace Velmora
