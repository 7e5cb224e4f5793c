// SPDX-License-Identifier: MIT
#include "TDefaultButtonEnter.h"

#include "ItselfAndInside.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace Velmora {

namespace {

/// Where `container`'s keys go last: its nearest dialog (itself included), else its window.
QWidget& KeyWindow(QWidget& container) {
    // A dialog embedded in another window takes its keys itself, and keeps those it does not
    // know, Enter among them, from the window. A widget without a parent is a window.
    QWidget* w = &container;
    while (!qobject_cast<QDialog*>(w) && !w->isWindow() && w->parentWidget())
        w = w->parentWidget();
    return *w;
}

} // namespace

TDefaultButtonEnter::TDefaultButtonEnter(QWidget& container, const QWidgetList& loose)
    : m_dialog(qobject_cast<QDialog*>(&KeyWindow(container))) {
    for (QWidget* w : loose)
        m_loose.append(w);
    if (m_dialog)
        m_dialog->installEventFilter(this);
}

TDefaultButtonEnter::~TDefaultButtonEnter() {
    if (m_dialog)
        m_dialog->removeEventFilter(this);
}

bool TDefaultButtonEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_dialog &&
        pressDefaultButton(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool TDefaultButtonEnter::pressDefaultButton(const QKeyEvent& event) const {
    // As QDialog does it: Enter or Return, alone or the keypad's, clicks the default button.
    const bool enter = event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return;
    const bool plain = event.modifiers() == Qt::NoModifier ||
                       (event.modifiers() == Qt::KeypadModifier && event.key() == Qt::Key_Enter);
    if (!enter || !plain)
        return false;
    for (const QPointer<QWidget>& w : m_loose) {
        if (!w)
            continue;
        for (QPushButton* b : ItselfAndInside<QPushButton>(*w)) {
            if (b->isDefault() && b->isVisible()) {
                if (b->isEnabled())
                    b->click();
                return true;
            }
        }
    }
    return false;
}

} // namespace Velmora
