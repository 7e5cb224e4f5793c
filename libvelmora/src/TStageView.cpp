#include "TStageView.h"

#include <QGraphicsWidget>

namespace Velmora {

namespace {
/// Whether Tab would stop at `w`.
bool TakesTab(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isVisible() && w.isEnabled();
}
} // namespace

TStageView::TStageView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {}

void TStageView::setTabChain(const QList<QGraphicsWidget*>& chain) {
    m_tabChain.clear();
    for (QGraphicsWidget* w : chain)
        m_tabChain.append(w);
}

bool TStageView::tabOutOfScene(bool next) {
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Not the view's own parts (its viewport, its scroll bars).
        if (w->window() == window() && !isAncestorOf(w) && TakesTab(*w)) {
            w->setFocus(reason);
            return true;
        }
    }
    const qsizetype count = m_tabChain.size();
    for (qsizetype i = 0; i < count; ++i) {
        QGraphicsWidget* w = m_tabChain[next ? i : count - 1 - i];
        if (w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            // Taken from it first, should it have it: the widget then gives the focus to its first
            // (last) widget that takes Tab, as on the way in.
            if (w->hasFocus())
                w->clearFocus();
            w->setFocus(reason);
            return true;
        }
    }
    return false;
}

} // namespace Velmora
