#include "TGrabGesture.h"

#include "TControl.h"
#include "uFmxPhysicsDemo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QTransform>

namespace {
/// Tells of every key event of the application, before its receiver sees it, and lets it pass.
class TKeyWatch final : public QObject {
public:
    TKeyWatch(QObject* parent, std::function<void(const QKeyEvent&)> onKey)
        : QObject(parent), m_onKey(std::move(onKey)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            m_onKey(static_cast<const QKeyEvent&>(*event));
        return false;
    }

private:
    std::function<void(const QKeyEvent&)> m_onKey;
};

// From a point relative to the control's centre, unturned, to the screen (pixels): the widget as
// the driver places and turns it.
QTransform ControlToScreen(const TControl& control) {
    QTransform transform;
    transform.translate(control.GetPositionX() + control.GetWidth() / 2.0,
                        control.GetPositionY() + control.GetHeight() / 2.0);
    transform.rotate(control.GetRotationAngle());
    return transform;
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
    : m_view(view), m_currentDemo(std::move(currentDemo)), m_controlAt(std::move(controlAt)) {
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

TGrabGesture::~TGrabGesture() {
    setCursor(std::nullopt);
}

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
        return mousePress(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<const QMouseEvent&>(*event));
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

bool TGrabGesture::mousePress(const QMouseEvent& event) {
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
    if (IsGesturePress(event) && demo && demo->GetIsRunning())
        control = m_controlAt(event.position().toPoint());
    if (!control) {
        updateCursor();
        return false;
    }
    m_state = TState::HeldBack;
    m_button = event.button();
    m_control = control;
    m_pressedOnControl = ControlToScreen(*control).inverted().map(scenePoint(event.position()));
    m_press.reset(event.clone());
    m_menu.reset();
    updateCursor();
    return true;
}

bool TGrabGesture::mouseMove(const QMouseEvent& event) {
    m_pointer = event.position();
    m_eatMenu = false;
    m_ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (m_state != TState::Idle && !event.buttons().testFlag(m_button))
        abandon(); // released where this view did not see it
    if (m_state == TState::Idle) {
        updateCursor();
        return false;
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
    // The point pressed on the widget, where the widget is now: it may have fallen on since, or
    // been dealt elsewhere by a reset.
    const QPointF pressed = ControlToScreen(*m_control).map(m_pressedOnControl);
    m_state = TState::Grabbing;
    m_press.reset();
    m_menu.reset();
    // A demo rebuilt or stopped since the press refuses: the gesture still owns the button.
    if (TFmxPhysicsDemo* demo = m_currentDemo())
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
        m_state = TState::Idle;
        m_control = nullptr;
        m_eatMenu = true;
        TFmxPhysicsDemo* demo = m_currentDemo();
        if (demo && demo->IsGrabbing())
            demo->Release();
        updateCursor();
        return true;
    }
    // No grab: the widget gets the press, the release and the menu, in that order. The state is
    // idle before anything is sent, since a menu may run an event loop of its own.
    m_state = TState::Idle;
    m_control = nullptr;
    const std::unique_ptr<QMouseEvent> press = std::move(m_press);
    const std::unique_ptr<QContextMenuEvent> menu = std::move(m_menu);
    const std::unique_ptr<QMouseEvent> release(event.clone());
    if (!replay(*press) || !replay(*release) || (menu && !replay(*menu)))
        return true;
    updateCursor();
    return true;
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

void TGrabGesture::updateCursor() {
    TFmxPhysicsDemo* demo = m_currentDemo();
    std::optional<Qt::CursorShape> shape;
    if (m_state == TState::Grabbing) {
        if (demo && demo->IsGrabbing())
            shape = Qt::ClosedHandCursor;
    } else if (m_ctrl && m_pointerInside && demo && demo->GetIsRunning() &&
               m_controlAt(m_pointer.toPoint())) {
        shape = Qt::OpenHandCursor;
    }
    setCursor(shape);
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

void TGrabGesture::setCursor(std::optional<Qt::CursorShape> shape) {
    if (shape == m_cursor)
        return;
    if (m_cursor && shape)
        QGuiApplication::changeOverrideCursor(*shape);
    else if (shape)
        QGuiApplication::setOverrideCursor(*shape);
    else
        QGuiApplication::restoreOverrideCursor();
    m_cursor = shape;
}
