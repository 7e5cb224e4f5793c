// SPDX-License-Identifier: MIT
#include "TKeyWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Velmora {

TKeyWatch::TKeyWatch(QObject* parent, TOnKey onKey) : QObject(parent), m_onKey(std::move(onKey)) {
    // Installed on the application, the filter sees key events bound for every object.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TKeyWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        m_onKey(static_cast<const QKeyEvent&>(*event));
    // Returning false lets each event go on to its receiver.
    return false;
}

} // namespace Velmora
