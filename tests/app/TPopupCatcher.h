// SPDX-License-Identifier: MIT
#pragma once

#include "FormProbes.h"

#include <QObject>
#include <QTimer>

/// Counts every popup that opens while it lives and closes it at once, also inside the event loop
/// of a menu run with QMenu::exec (a zero timer runs in every loop).
class TPopupCatcher {
public:
    TPopupCatcher() {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Catch(); });
        FTimer.start();
    }
    /// Counts and closes what is open now; returns the count so far.
    int Catch() {
        for (QWidget* popup : VisiblePopups()) {
            ++Count;
            popup->close();
        }
        return Count;
    }

    int Count = 0;

private:
    QTimer FTimer;
};
