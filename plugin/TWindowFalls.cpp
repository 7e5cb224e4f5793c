// SPDX-License-Identifier: MIT
#include "TWindowFalls.h"

#include <velmora/Gravity.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

namespace Velmora {

namespace {

/// The top-level widget `object` is, if it is one.
QWidget* AsWindow(QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? widget : nullptr;
}

/// Closes the open menus and lists, as a click elsewhere would; a popup that stays open when
/// asked to close is left open.
void ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            return;
    }
}

/// Puts a window's widgets back at once (by deleting its Gravity), and closes the window then if
/// asked: from the event loop, once the code that closed or hid the window has returned, since
/// that code may run inside one of the loose widgets, whose proxy must outlive it.
class TReturnLater final : public QObject {
public:
    TReturnLater(Gravity& gravity, QWidget* closing) : m_gravity(&gravity), m_closing(closing) {
        deleteLater();
    }
    ~TReturnLater() override {
        delete m_gravity.data();
        if (m_closing)
            m_closing->close();
    }

private:
    QPointer<Gravity> m_gravity;
    QPointer<QWidget> m_closing;
};

} // namespace

TWindowFalls::TWindowFalls(const TKeyBindings& keys, QObject* parent)
    : QObject(parent), m_keys(keys) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TWindowFalls::putAllBackNow);
}

TWindowFalls::~TWindowFalls() {
    // Qt deletes its generic plugins' objects as the application itself goes.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

Gravity* TWindowFalls::gravityOf(const QWidget& window) {
    return window.findChild<Gravity*>(QLatin1String(kGravityName), Qt::FindDirectChildrenOnly);
}

bool TWindowFalls::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return keyEvent(*static_cast<QKeyEvent*>(event));
    case QEvent::Close:
        return windowClosing(watched, *event);
    case QEvent::Hide:
        windowHiding(watched, *event);
        return false;
    default:
        return false;
    }
}

bool TWindowFalls::keyEvent(QKeyEvent& event) {
    if (event.type() == QEvent::KeyRelease) {
        if (m_heldKey == 0 || event.key() != m_heldKey)
            return false;
        if (!event.isAutoRepeat())
            m_heldKey = 0;
        return true;
    }
    const TKeyBindings::TCommand command = m_keys.command(event);
    if (command == TKeyBindings::TCommand::None)
        return false;
    // Accepted, the override keeps the key from the program's shortcuts; the press follows.
    event.accept();
    if (event.type() == QEvent::ShortcutOverride)
        return true;
    m_heldKey = event.key();
    if (!event.isAutoRepeat())
        act(command);
    return true;
}

void TWindowFalls::act(TKeyBindings::TCommand command) {
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    ClosePopups();
    Gravity* gravity = gravityOf(*window);
    if (command == TKeyBindings::TCommand::Back) {
        if (gravity)
            gravity->putBack();
        return;
    }
    if (!gravity) {
        gravity = new Gravity(window);
        gravity->setObjectName(QLatin1String(kGravityName));
        m_gravities.removeAll(nullptr);
        m_gravities.append(gravity);
    }
    gravity->toggle();
}

bool TWindowFalls::windowClosing(QObject* watched, QEvent& event) {
    QWidget* window = AsWindow(watched);
    Gravity* gravity = window ? gravityOf(*window) : nullptr;
    if (!gravity || !gravity->isLoose())
        return false;
    // The window system's close, straight from the outermost event loop: nothing of the window's
    // is on the stack, and the window closes with everything back.
    if (event.spontaneous() && QThread::currentThread()->loopLevel() <= 1) {
        delete gravity;
        return false;
    }
    // A dialog that is done (accepted, rejected) closes as it is, loose, and is put back then,
    // as a hidden window is: closed again later, it would count as rejected.
    if (qobject_cast<QDialog*>(window))
        return false;
    event.ignore();
    new TReturnLater(*gravity, window);
    return true;
}

void TWindowFalls::windowHiding(QObject* watched, const QEvent& event) {
    // A spontaneous hide is the window system's (minimised): the window stays as it is.
    if (event.spontaneous())
        return;
    QWidget* window = AsWindow(watched);
    Gravity* gravity = window ? gravityOf(*window) : nullptr;
    if (gravity && gravity->isLoose())
        new TReturnLater(*gravity, nullptr);
}

void TWindowFalls::putAllBackNow() {
    for (const QPointer<Gravity>& gravity : std::as_const(m_gravities))
        delete gravity.data();
    m_gravities.clear();
}

} // namespace Velmora
