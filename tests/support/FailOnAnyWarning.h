// SPDX-License-Identifier: MIT
#pragma once

#include <QRegularExpression>
#include <QTest>

/// Fails the running test function on any warning Qt logs: a robust window logs none. Call it in
/// a test class's init(), so that it holds for every test function. The exceptions are the
/// offscreen platform's own limits: a combo box raises its list's window before showing it, and a
/// widget put back from a scene into the window leaves the window of its own it had there, which
/// that platform can neither raise, reparent nor give size hints to, and says so.
inline void FailOnAnyWarning() {
    QTest::failOnWarning(QRegularExpression(
        "^(?!This plugin does not support (raise\\(\\)|setParent!|propagateSizeHints\\(\\))$)"));
}
