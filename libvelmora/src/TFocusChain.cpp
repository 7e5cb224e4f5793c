// SPDX-License-Identifier: MIT
#include "TFocusChain.h"

#include <QWidget>

namespace Velmora {

TFocusChain::TFocusChain(QWidget& window) : m_window(&window) {
    QWidget* w = &window;
    do {
        m_chain.append(w);
        w = w->nextInFocusChain();
    } while (w != nullptr && w != &window);
}

QList<QWidget*> TFocusChain::widgets() const {
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& w : m_chain)
        if (w)
            alive.append(w);
    return alive;
}

namespace {

/// Whether `widget` is inside a compound widget of `window` (a spin box's line edit): Tab order
/// moves the compound widget, and what is inside moves with it.
bool InsideCompound(const QWidget& widget, const QWidget& window) {
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
        if (w->focusProxy() && w->isAncestorOf(w->focusProxy()))
            return true;
    return false;
}

} // namespace

void TFocusChain::restore() const {
    if (!m_window)
        return;
    // Tab visits only widgets that take focus, and only their order can be set: each after the
    // one before it.
    const QWidget* window = m_window->window();
    QWidget* previous = nullptr;
    for (const QPointer<QWidget>& w : m_chain) {
        if (!w || w == m_window || w->window() != window || w->focusPolicy() == Qt::NoFocus ||
            InsideCompound(*w, *window))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace Velmora
