#pragma once

#include <QCursor>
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

/// The user's hand on the window's view: while the demo runs, a right press, or a Ctrl + left
/// press, on a physics widget followed by a move farther than QApplication::startDragDistance()
/// picks the widget up by the point pressed on it; that point follows the pointer and the release
/// throws it (TFmxPhysicsDemo::Grab, MoveGrab, Release).
///
/// Such a press is held back from the widget until it is known what it is: a move that far
/// starts a grab, after which the widget gets nothing of that button (no press, no click, no
/// context menu) until its release; a release before that is no grab, and the press, the
/// release and any context menu the press asked for are replayed to the view in that order, so
/// the widget behaves as if the gesture did not exist. The replay goes to the widget pressed, at
/// the point of it pressed, wherever the widget has gone meanwhile (fallen on, dealt elsewhere by
/// a reset, under another widget or the toolbar), through the scene's own delivery: focus by the
/// widget's focus policy, double clicks and popups come as from any click. A widget covered there
/// by another item is stacked above it while the replay lasts; one deleted meanwhile gets nothing.
/// Every other press goes straight through, and so does everything while the demo is stopped.
///
/// A press that starts the gesture while a popup of the scene is open (the menu or the list of an
/// embedded widget, which grabs the scene's mouse) first does what a press outside a popup does:
/// the popup gets it and closes, and the press goes no farther. A drag from there still grabs;
/// a release before that replays nothing.
///
/// Cursors: an open hand over a physics widget while Ctrl is held and the demo runs, a closed
/// hand while holding one, shown on the view's viewport; the application's override cursors are
/// left to others. The view sets its viewport's cursor from the items under the pointer, and keeps
/// the cursor it finds there to put back where no item has one: the gesture lets the view see the
/// viewport's own cursor at every move, and puts the hand back on top after the view's handling.
/// A cursor set on the viewport while the hand shows (by the view, or by anyone) is what the
/// viewport shows once the hand goes; without one, it shows what it had before. Destroying the
/// gesture takes its hand away.
///
/// The demo is asked for afresh at every event (the window replaces it on every rebuild) and
/// may be null. A rebuild or a stop during a grab ends the hold; the gesture keeps the button
/// until its release all the same. Watches the view's viewport, and Ctrl on any widget of the
/// application (key events go to the focus widget, which may be anywhere). UI thread only.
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
    /// Shows `shape` on the viewport, or what the viewport had under the hand if none.
    void setCursor(std::optional<Qt::CursorShape> shape);
    /// Someone set the viewport's cursor: while the hand shows, that is what it shows afterwards.
    void viewportCursorChanged();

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
    std::optional<Qt::CursorShape> m_cursor; // the hand's cursor shown, if any
    std::optional<QCursor> m_viewportCursor; // the viewport's own under the hand; none: unset
    bool m_settingCursor = false;            // the viewport's cursor changes by the gesture
};
