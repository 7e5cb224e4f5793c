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

void TFocusChain::restore() const {
    if (!m_window)
        return;
    QWidget* previous = m_window;
    for (const QPointer<QWidget>& w : m_chain) {
        if (!w || w == m_window || w->window() != m_window)
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace Velmora
