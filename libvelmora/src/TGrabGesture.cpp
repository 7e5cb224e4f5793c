// SPDX-License-Identifier: MIT
#include "TGrabGesture.h"

#include "TControl.h"
#include "TKeyWatch.h"
#include "uFmxPhysicsDemo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QTransform>

#include <algorithm>

namespace Velmora {

namespace {
// `event` as if it had happened at the point `at` of `viewport`.
std::unique_ptr<QMouseEvent> MouseEventAt(const QMouseEvent& event, const QWidget& viewport,
                                          QPoint at) {
    auto moved = std::make_unique<QMouseEvent>(
        event.type(), QPointF(at), QPointF(viewport.mapTo(viewport.window(), at)),
        QPointF(viewport.mapToGlobal(at)), event.button(), event.buttons(), event.modifiers(),
        event.pointingDevice());
    moved->setTimestamp(event.timestamp());
    return moved;
}

// Qt's rule for the focus a press from the window system gives (QApplication applies it before
// delivering such a press, not a press the program sends), for the widget embedded in `item`
// pressed at `local` (the item's coordinates, which are the embedded widget's): the first
// enabled widget, from the one under the point up to the embedded one, that takes the focus by a
// click gets it, unless one on the way has it already.
void GiveClickFocus(QGraphicsObject& item, QPointF local) {
    const auto* proxy = qobject_cast<const QGraphicsProxyWidget*>(&item);
    QWidget* embedded = proxy ? proxy->widget() : nullptr;
    if (!embedded)
        return;
    QPoint at = local.toPoint();
    QWidget* widget = embedded->childAt(at);
    if (widget)
        at = widget->mapFrom(embedded, at);
    else
        widget = embedded;
    for (;;) {
        const QWidget* focusProxy = widget->focusProxy() ? widget->focusProxy() : widget;
        const bool takesClickFocus = (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
                                     (focusProxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
        if (widget->isEnabled() && widget->rect().contains(at) && takesClickFocus) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (widget == embedded || focusProxy->hasFocus())
            return;
        at += widget->pos();
        widget = widget->parentWidget();
    }
}

// While it lives, stacks an item's top-level item above all the items at a viewport point, if
// another one covers the item there: the scene gives a press or a menu to the topmost item.
class TStackedOnTop {
public:
    TStackedOnTop(const QGraphicsView& view, QGraphicsObject& item, QPoint at) {
        const QList<QGraphicsItem*> items = view.items(at);
        if (items.isEmpty() || items.first() == &item || item.isAncestorOf(items.first()))
            return;
        m_item = item.topLevelItem()->toGraphicsObject();
        if (!m_item)
            return;
        qreal highest = m_item->zValue();
        for (const QGraphicsItem* other : items)
            highest = std::max(highest, other->topLevelItem()->zValue());
        m_z = m_item->zValue();
        m_lifted = highest + 1;
        m_item->setZValue(m_lifted);
    }
    ~TStackedOnTop() {
        // Unless something else restacked it meanwhile (a combo box's list lifts its combo).
        if (m_item && m_item->zValue() == m_lifted)
            m_item->setZValue(m_z);
    }
    TStackedOnTop(const TStackedOnTop&) = delete;
    TStackedOnTop& operator=(const TStackedOnTop&) = delete;

private:
    QPointer<QGraphicsObject> m_item; // may go while a menu's event loop runs
    qreal m_z = 0.0;
    qreal m_lifted = 0.0;
};

// Whether a popup of the scene is open: the menu or the list of an embedded widget, embedded in
// the scene in its turn, holds the scene's mouse from its opening to its closing.
bool PopupOpenIn(const QGraphicsView& view) {
    const QGraphicsScene* scene = view.scene();
    const QGraphicsItem* grabber = scene ? scene->mouseGrabberItem() : nullptr;
    return grabber && grabber->isWidget() &&
           static_cast<const QGraphicsWidget*>(grabber)->windowType() == Qt::Popup;
}

// A right press, or a Ctrl + left one, with no other button down: a press during another
// button's drag belongs to that drag.
bool IsGesturePress(const QMouseEvent& event) {
    if (event.buttons() != event.button())
        return false;
    return event.button() == Qt::RightButton ||
           (event.button() == Qt::LeftButton && event.modifiers().testFlag(Qt::ControlModifier));
}
} // namespace

TGrabGesture::TGrabGesture(QGraphicsView& view, TCurrentDemo currentDemo, TControlAt controlAt)
    : m_view(view), m_currentDemo(std::move(currentDemo)), m_controlAt(std::move(controlAt)),
      m_cursor(*view.viewport()) {
    m_view.viewport()->installEventFilter(this);
    new TKeyWatch(this, [this](const QKeyEvent& event) {
        // A press of Ctrl itself may or may not carry the modifier, depending on the platform.
        if (event.key() == Qt::Key_Control)
            m_ctrl = event.type() == QEvent::KeyPress;
        else
            m_ctrl = event.modifiers().testFlag(Qt::ControlModifier);
        // After the key has done its work: a key may also have stopped the demo.
        updateCursorSoon();
    });
}

TGrabGesture::~TGrabGesture() = default;

void TGrabGesture::forget(const TControl& control) {
    if (m_control != &control)
        return;
    // Nothing to replay to and nothing to hold: the button is the gesture's, idle, until released.
    m_state = TState::Grabbing;
    m_control = nullptr;
    m_press.reset();
    m_menu.reset();
}

bool TGrabGesture::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view.viewport() || event == m_replayed)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<const QMouseEvent&>(*event));
    case QEvent::ContextMenu:
        return contextMenu(static_cast<const QContextMenuEvent&>(*event));
    case QEvent::Enter:
        m_pointerInside = true;
        m_pointer = static_cast<const QEnterEvent&>(*event).position();
        updateCursor();
        return false;
    case QEvent::Leave:
        m_pointerInside = false;
        updateCursor();
        return false;
    case QEvent::Resize:
        // The window builds a new, stopped world once the view has its new size.
        updateCursorSoon();
        return false;
    case QEvent::Hide:
        // The button's release will not come here any more.
        abandon();
        m_pointerInside = false;
        updateCursor();
        return false;
    default:
        return false;
    }
}

bool TGrabGesture::mousePress(QMouseEvent& event) {
    m_pointer = event.position();
    m_eatMenu = false;
    m_ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (m_state != TState::Idle) {
        // Until its button is up, the mouse is the gesture's: other buttons do nothing.
        if (event.buttons().testFlag(m_button))
            return true;
        abandon();
    }
    TFmxPhysicsDemo* demo = m_currentDemo();
    TControl* control = nullptr;
    QGraphicsObject* item = nullptr;
    if (IsGesturePress(event) && demo && demo->GetIsRunning())
        control = m_controlAt(event.position().toPoint());
    if (QGraphicsItem* top = control ? m_view.itemAt(event.position().toPoint()) : nullptr)
        item = top->toGraphicsObject();
    if (!item) {
        updateCursor();
        return false;
    }
    const bool closesPopup = PopupOpenIn(m_view);
    if (closesPopup) {
        // The popup gets the press, as the scene gives it every press while open, and closes.
        const QPointer<QGraphicsObject> pressed = item;
        if (!replay(event))
            return true;
        event.accept(); // delivered: not to the view's parents as well
        if (!pressed || PopupOpenIn(m_view))
            return true; // the press was the popup's, which stays
    }
    m_state = TState::HeldBack;
    m_button = event.button();
    m_control = control;
    m_item = item;
    m_pressClosedPopup = closesPopup;
    m_pressedOnItem = item->mapFromScene(scenePoint(event.position()));
    m_press.reset(event.clone());
    m_menu.reset();
    updateCursor();
    return true;
}

bool TGrabGesture::mouseMove(QMouseEvent& event) {
    m_pointer = event.position();
    m_eatMenu = false;
    m_ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (m_state != TState::Idle && !event.buttons().testFlag(m_button))
        abandon(); // released where this view did not see it
    if (m_state == TState::Idle) {
        if (!m_cursor.hand() && !handCursor())
            return false; // nothing of the hand: the view's alone
        // The view sets the viewport's cursor from the items under the pointer, and keeps the
        // one it finds there to put back: it must find the viewport's own. The hand goes back on
        // top once the view is done.
        m_cursor.show(std::nullopt);
        if (!replay(event))
            return true;
        event.accept(); // delivered: not to the view's parents as well
        updateCursor();
        return true;
    }
    if (m_state == TState::HeldBack) {
        const QPointF moved = event.position() - m_press->position();
        if (moved.manhattanLength() <= QApplication::startDragDistance())
            return true;
        startGrab();
    }
    if (TFmxPhysicsDemo* demo = m_currentDemo())
        demo->MoveGrab(static_cast<float>(scenePoint(m_pointer).x()),
                       static_cast<float>(scenePoint(m_pointer).y()));
    updateCursor();
    return true;
}

void TGrabGesture::startGrab() {
    m_state = TState::Grabbing;
    m_press.reset();
    m_menu.reset();
    // A widget deleted since the press, or a demo rebuilt or stopped since, holds nothing: the
    // gesture still owns the button.
    TFmxPhysicsDemo* demo = m_currentDemo();
    if (!m_item || !demo)
        return;
    // The point pressed on the widget, where the widget is now: it may have fallen on since, or
    // been dealt elsewhere by a reset.
    const QPointF pressed = m_item->mapToScene(m_pressedOnItem);
    // Held back only on a press on a physics widget; forget() ends the held-back state.
    Q_ASSERT(m_control);
    demo->Grab(*m_control, static_cast<float>(pressed.x()), static_cast<float>(pressed.y()));
}

bool TGrabGesture::mouseRelease(const QMouseEvent& event) {
    m_pointer = event.position();
    m_ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (m_state == TState::Idle)
        return false;
    if (event.button() != m_button)
        return true;
    if (m_state == TState::Grabbing) {
        abandon(); // the throw: the widget flies on with the velocity it has
        m_eatMenu = true;
        updateCursor();
        return true;
    }
    // No grab. A press that closed a popup goes no farther, nor does a menu asked for on its
    // release. Any other is a click: the widget gets the press, the release and the menu, in that
    // order. The state is idle before anything is sent, since a menu may run an event loop of
    // its own.
    const std::unique_ptr<QMouseEvent> press = std::move(m_press);
    const std::unique_ptr<QContextMenuEvent> menu = std::move(m_menu);
    const QPointer<QGraphicsObject> item = m_item;
    const QPointF pressedOnItem = m_pressedOnItem;
    const bool click = !m_pressClosedPopup;
    abandon();
    m_eatMenu = !click;
    if (item && click && !replayClick(*item, pressedOnItem, *press, event, menu.get()))
        return true;
    updateCursor();
    return true;
}

bool TGrabGesture::replayClick(QGraphicsObject& item, QPointF onItem, const QMouseEvent& press,
                               const QMouseEvent& release, const QContextMenuEvent* menu) {
    // Where the point pressed lies now, as a whole viewport pixel: the scene finds the items
    // under a mouse event at the pixel of its screen position.
    const QPoint at = m_view.viewportTransform().map(item.mapToScene(onItem)).toPoint();
    const QWidget& viewport = *m_view.viewport();
    const TStackedOnTop onTop(m_view, item, at);
    GiveClickFocus(item, onItem);
    if (!replay(*MouseEventAt(press, viewport, at)) ||
        !replay(*MouseEventAt(release, viewport, at)))
        return false;
    if (!menu)
        return true;
    QContextMenuEvent atWidget(menu->reason(), at, viewport.mapToGlobal(at), menu->modifiers());
    return replay(atWidget);
}

bool TGrabGesture::contextMenu(const QContextMenuEvent& event) {
    if (event.reason() != QContextMenuEvent::Mouse)
        return false; // from the keyboard: nothing to do with the hand
    switch (m_state) {
    case TState::HeldBack:
        m_menu.reset(event.clone());
        return true;
    case TState::Grabbing:
        return true;
    case TState::Idle:
        break;
    }
    // Where menus open on release, the release that ended a grab asks for one right after it.
    const bool eat = m_eatMenu;
    m_eatMenu = false;
    return eat;
}

void TGrabGesture::abandon() {
    if (m_state == TState::Grabbing) {
        TFmxPhysicsDemo* demo = m_currentDemo();
        if (demo && demo->IsGrabbing())
            demo->Release();
    }
    m_state = TState::Idle;
    m_control = nullptr;
    m_item = nullptr;
    m_pressClosedPopup = false;
    m_press.reset();
    m_menu.reset();
}

bool TGrabGesture::replay(QEvent& event) {
    const QPointer<TGrabGesture> alive(this);
    const QEvent* outer = m_replayed;
    m_replayed = &event;
    QCoreApplication::sendEvent(m_view.viewport(), &event);
    if (!alive)
        return false;
    m_replayed = outer;
    return true;
}

QPointF TGrabGesture::scenePoint(const QPointF& viewportPoint) const {
    return m_view.viewportTransform().inverted().map(viewportPoint);
}

std::optional<Qt::CursorShape> TGrabGesture::handCursor() const {
    TFmxPhysicsDemo* demo = m_currentDemo();
    if (m_state == TState::Grabbing) {
        if (demo && demo->IsGrabbing())
            return Qt::ClosedHandCursor;
    } else if (m_ctrl && m_pointerInside && demo && demo->GetIsRunning() &&
               m_controlAt(m_pointer.toPoint())) {
        return Qt::OpenHandCursor;
    }
    return std::nullopt;
}

void TGrabGesture::updateCursor() {
    m_cursor.show(handCursor());
}

void TGrabGesture::updateCursorSoon() {
    if (m_cursorUpdateQueued)
        return;
    m_cursorUpdateQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_cursorUpdateQueued = false;
        updateCursor();
    });
}

} // namespace Velmora
