// SPDX-License-Identifier: MIT
#pragma once

#include "TViewportCursor.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QContextMenuEvent;
class QEvent;
class QGraphicsObject;
class QGraphicsView;
class QMouseEvent;
class TControl;
class TFmxPhysicsDemo;

namespace Velmora {

/// The user's hand on a stage's view: while the demo runs, a right press, or a Ctrl + left press,
/// on a physics widget followed by a move farther than QApplication::startDragDistance() picks the
/// widget up by the point pressed on it; that point follows the pointer and the release throws it
/// (TFmxPhysicsDemo::Grab, MoveGrab, Release). Until then the press is held back from the widget;
/// a release before that is no grab, and the widget gets the press, the release and any context
/// menu as if the gesture did not exist. During a grab the widget gets nothing of that button.
/// Every other press goes straight through, and so does everything while the demo is stopped.
///
/// Cursors, on the view's viewport: an open hand over a physics widget while Ctrl is held and the
/// demo runs, a closed hand while holding one. Destroying the gesture takes its hand away.
///
/// The demo is asked for afresh at every event (the owner replaces it on every rebuild) and may
/// be null. A rebuild or a stop during a grab ends the hold; the gesture keeps the button until
/// its release all the same. Watches the view's viewport, and Ctrl on any widget of the
/// application. UI thread only.
class TGrabGesture final : public QObject {
    Q_OBJECT
public:
    /// The window's current demo, or null.
    using TCurrentDemo = std::function<TFmxPhysicsDemo*()>;
    /// The physics widget drawn topmost at a viewport point, or null.
    using TControlAt = std::function<TControl*(const QPoint& viewportPoint)>;

    /// Watches `view` (not owned; must outlive the gesture).
    TGrabGesture(QGraphicsView& view, TCurrentDemo currentDemo, TControlAt controlAt);
    ~TGrabGesture() override;

    /// Ends whatever the gesture does with `control`, which is about to go away: a press held
    /// back on it is dropped, a hold let go of. Its button stays the gesture's until released.
    void forget(const TControl& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TState { Idle, HeldBack, Grabbing };

    bool mousePress(QMouseEvent& event);
    bool mouseMove(QMouseEvent& event);
    bool mouseRelease(const QMouseEvent& event);
    bool contextMenu(const QContextMenuEvent& event);
    void startGrab();
    /// Ends whatever the gesture holds without replaying anything: its button's release is lost.
    void abandon();
    /// Replays a click held back from `item` at `onItem` (item coordinates), where the item stands
    /// now: the press, then `release`, then any context menu. False if the gesture was destroyed
    /// meanwhile.
    bool replayClick(QGraphicsObject& item, QPointF onItem, const QMouseEvent& press,
                     const QMouseEvent& release, const QContextMenuEvent* menu);
    /// Sends a held-back event to the viewport past this filter. False if the gesture was
    /// destroyed meanwhile (a nested event loop may close the window).
    bool replay(QEvent& event);
    /// The screen point of the demo (scene pixels) under a viewport point.
    QPointF scenePoint(const QPointF& viewportPoint) const;
    /// The hand's cursor due now, if any.
    std::optional<Qt::CursorShape> handCursor() const;
    void updateCursor();
    void updateCursorSoon();

    QGraphicsView& m_view; // not owned
    TCurrentDemo m_currentDemo;
    TControlAt m_controlAt;

    TState m_state = TState::Idle;
    Qt::MouseButton m_button = Qt::NoButton;   // the gesture's button while not idle
    TControl* m_control = nullptr;             // pressed or held; the window's, not owned
    QPointer<QGraphicsObject> m_item;          // the pressed widget's item in the scene
    QPointF m_pressedOnItem;                   // the point pressed, in the item's coordinates
    std::unique_ptr<QMouseEvent> m_press;      // held back
    std::unique_ptr<QContextMenuEvent> m_menu; // asked for by the held-back press
    bool m_pressClosedPopup = false;           // the held-back press closed a popup: it is no click
    bool m_eatMenu = false; // a release that was no click: a menu it asks for is no one's
    const QEvent* m_replayed = nullptr; // the event being replayed, let through

    QPointF m_pointer; // last place of the pointer, viewport pixels
    bool m_pointerInside = false;
    bool m_ctrl = false;
    bool m_cursorUpdateQueued = false;
    TViewportCursor m_cursor;
};

} // namespace Velmora
