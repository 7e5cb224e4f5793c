// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

/// Fails the test function that has just run if it left a window behind (a top-level widget of
/// any kind, shown or not), naming each by its class and object name. Call it in a test class's
/// cleanup(), which Qt runs after every test function and every row of one: a widget that the
/// test lost track of, or that the code under test orphaned, is blamed on the test that made it.
/// Deletions that wait for the event loop (deleteLater()) are carried out first; the windows left
/// over without a parent are deleted after.
inline void VerifyNoWindowLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (const QWidget* window : QApplication::topLevelWidgets())
        left << QStringLiteral("%1 '%2'").arg(QLatin1String(window->metaObject()->className()),
                                              window->objectName());
    if (left.isEmpty())
        return;
    // So that the next test function starts clean, and the failure stays with this one.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget())
            delete window;
    QFAIL(qPrintable(QStringLiteral("windows left over: ") + left.join(QStringLiteral(", "))));
}
