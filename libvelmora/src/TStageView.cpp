// SPDX-License-Identifier: MIT
#include "TStageView.h"

#include <QGraphicsScene>
#include <QGraphicsWidget>

namespace Velmora {

namespace {
/// Whether Tab would stop at `w`: not at one that hands its focus to another (a tab widget to its
/// tab bar), as Qt's own Tab does not.
bool TakesTab(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isVisible() && w.isEnabled() && !w.focusProxy();
}
} // namespace

TStageView::TStageView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    connect(scene, &QGraphicsScene::focusItemChanged, this, &TStageView::followFocusItem);
}

void TStageView::followFocusItem(QGraphicsItem* item, QGraphicsItem*, Qt::FocusReason reason) {
    // The program focused a loose widget (setFocus) while the focus was elsewhere in the window:
    // in a window, the widget would have it now. The view takes it first, which brings back the
    // item the scene last had focused; then the item is given it again.
    if (!item || hasFocus() || m_followingFocus || !window()->isActiveWindow())
        return;
    m_followingFocus = true;
    setFocus(Qt::OtherFocusReason);
    if (scene()->focusItem() != item)
        scene()->setFocusItem(item, reason);
    m_followingFocus = false;
}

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
