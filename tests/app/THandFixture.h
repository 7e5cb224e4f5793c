// SPDX-License-Identifier: MIT
#pragma once

#include "FormProbes.h"
#include "TFormFixture.h"

#include <QTest>
#include <QWindow>

/// A shown window on manual ticks, driven by real mouse events through its QWindow, so that the
/// platform's context-menu events come as a user's press brings them.
class THandFixture : public TFormFixture {
public:
    /// Shows the window (false if it never became exposed) and, if asked, starts the fall.
    bool ShowAndStart(bool running = true) {
        Form->show();
        if (!QTest::qWaitForWindowExposed(Form.get()))
            return false;
        if (running)
            Form->ButtonPhysicsClick();
        return true;
    }

    QWindow* Window() const { return Form->windowHandle(); }
    const TFmxPhysicsDemo& Demo() const { return *DemoOf(*Form); }

    /// Where the point `local` (the widget's own pixels) of the physics widget `name` shows, in
    /// window pixels.
    QPoint PointOf(const QString& name, QPointF local) const {
        QWidget* widget = Form->FindComponent(name);
        if (!ViewOf(*Form) || widget->window() == Form.get()) // in its place, for a moment
            return widget->mapTo(Form.get(), local.toPoint());
        const QPoint inViewport = ViewportPointOf(*ViewOf(*Form), *widget, local);
        return ViewOf(*Form)->viewport()->mapTo(Form.get(), inViewport);
    }
    /// Where the centre of the physics widget `name` shows, in window pixels.
    QPoint CentreOf(const QString& name) const {
        return PointOf(name, QRectF(Form->FindComponent(name)->rect()).center());
    }

    /// A press, a move or a release at `at` (window pixels, which may lie outside the window),
    /// `ms` after the previous mouse event: two presses of a button within the double-click
    /// interval make a double click.
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
               QPoint at, int ms = 1000) {
        static ulong timestamp = 1u << 30; // after any QTest's own events
        timestamp += static_cast<ulong>(ms);
        if (type == QEvent::MouseButtonPress)
            FButtons |= button;
        else if (type == QEvent::MouseButtonRelease)
            FButtons &= ~button;
        FPointer = at;
        qt_handleMouseEvent(Window(), at, Window()->mapToGlobal(QPointF(at)), FButtons,
                            type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers,
                            timestamp);
        QCoreApplication::processEvents();
    }
    void Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
        Mouse(QEvent::MouseButtonPress, button, modifiers, at);
    }
    void MoveTo(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        Mouse(QEvent::MouseMove, Qt::NoButton, modifiers, at, 15);
    }
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        Mouse(QEvent::MouseButtonRelease, button, modifiers, FPointer, 15);
    }
    /// Moves the pointer by `by` in `steps` equal steps, with `ticksPerStep` ticks after each.
    void Drag(QPoint by, int steps, int ticksPerStep = 1, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint from = FPointer;
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + by * i / steps, modifiers);
            for (int t = 0; t < ticksPerStep; ++t)
                Tick();
        }
    }
    QPoint Pointer() const { return FPointer; }
    /// The buttons pressed by Mouse and not released yet.
    Qt::MouseButtons Buttons() const { return FButtons; }

private:
    QPoint FPointer;
    Qt::MouseButtons FButtons;
};
