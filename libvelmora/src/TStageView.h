// SPDX-License-Identifier: MIT
#pragma once

#include <QGraphicsView>
#include <QList>
#include <QPointer>

class QGraphicsItem;
class QGraphicsWidget;

namespace Velmora {

/// The view of a stage: a QGraphicsView whose Tab goes round the loose widgets as the window's
/// Tab went round the widgets when they were in place.
///
/// Tab within the scene follows the scene's tab chain. Past its last widget, Tab leaves for the
/// window's next widget that takes focus by Tab; where the window has none besides the view, it
/// comes round to the first widget of the chain (and Shift+Tab to its last), as it came round to
/// the window's first before. A loose widget given the focus while the focus is elsewhere in the
/// window (setFocus()) takes it, as in a window: the view takes it for it. UI thread only.
class TStageView final : public QGraphicsView {
    Q_OBJECT
public:
    TStageView(QGraphicsScene* scene, QWidget* parent);

    /// The scene's widgets in Tab order (not owned; held by QPointer).
    void setTabChain(const QList<QGraphicsWidget*>& chain);

    /// Moves the focus on from the scene's last widget (`next`) or back from its first: to the
    /// window's next (previous) widget that takes Tab, else round to the other end of the chain.
    /// Returns whether the focus found somewhere to go. For the proxies of the scene, whose Tab
    /// ends there.
    bool tabOutOfScene(bool next);

private:
    void followFocusItem(QGraphicsItem* item, QGraphicsItem* previous, Qt::FocusReason reason);

    QList<QPointer<QGraphicsWidget>> m_tabChain;
    bool m_followingFocus = false;
};

} // namespace Velmora
