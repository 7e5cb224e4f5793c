// SPDX-License-Identifier: MIT
#pragma once

// Small helpers of the window tests: finding a physics widget, the points and colours where it
// shows, the world under it and the popups open; and, from FailOnAnyWarning.h, the test's
// strictness about warnings. None of them changes the window.

#include "FailOnAnyWarning.h"
#include "GravityPrivate.h"
#include "TLooseWidget.h"
#include "TProxyControl.h"
#include "TStage.h"
#include "uFmxPhysicsDemo.h"
#include "uFormFmxPhysics.h"

#include <box2d/box2d.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>

using Velmora::TLooseWidget;
using Velmora::TProxyControl;
using Velmora::TStage;
using Velmora::TStageView;

/// The window's current world, or null (on the way home).
inline TFmxPhysicsDemo* DemoOf(const TFormFmxPhysics& form) {
    return Velmora::GravityPrivate::get(*form.GetGravity())->demo();
}

/// The view the window's widgets are shown in while loose, or null while they are in place.
inline TStageView* ViewOf(const TFormFmxPhysics& form) {
    TStage* stage = Velmora::GravityPrivate::get(*form.GetGravity())->stage();
    return stage ? stage->view() : nullptr;
}

/// The adapter of the physics widget `widget` (the driver's view of it while loose), or null.
inline TProxyControl* ControlOf(const TFormFmxPhysics& form, const QWidget* widget) {
    TLooseWidget* loose = Velmora::GravityPrivate::get(*form.GetGravity())->looseOf(widget);
    return loose ? loose->control() : nullptr;
}

/// The adapters of the eleven physics widgets, in the window's fixed order.
inline std::vector<TControl*> ControlsOf(const TFormFmxPhysics& form) {
    std::vector<TControl*> controls;
    for (const QWidget* widget : form.GetControls())
        controls.push_back(ControlOf(form, widget));
    return controls;
}

/// The adapter of the physics widget called `name`.
inline TProxyControl* ControlNamed(const TFormFmxPhysics& form, const QString& name) {
    return ControlOf(form, form.FindComponent(name));
}

/// The world point (meters) under a screen point (pixels) of a world over a screen area of the
/// given size.
inline b2Vec2 WorldPointOf(QPointF screen, double screenWidth, double screenHeight) {
    return b2Vec2(
        static_cast<float>((screen.x() - screenWidth / 2) / TFmxPhysicsDemo::kPixelsPerMeter),
        static_cast<float>((screenHeight / 2 - screen.y()) / TFmxPhysicsDemo::kPixelsPerMeter));
}

/// Where a widget's centre lies in a world over a screen area of the given size (meters).
inline b2Vec2 WorldCentreOf(const TControl& c, double screenWidth, double screenHeight) {
    const QPointF centre(c.GetPositionX() + c.GetWidth() / 2.0,
                         c.GetPositionY() + c.GetHeight() / 2.0);
    return WorldPointOf(centre, screenWidth, screenHeight);
}

/// Where the point `local` of an embedded widget (or of a child of one) shows in the view's
/// viewport, turned as it is: where mouse events for it must go, since a scene takes none directly.
inline QPoint ViewportPointOf(const QGraphicsView& view, QWidget& widget, const QPointF& local) {
    QWidget* window = widget.window();
    const QPointF inWindow = widget.mapTo(window, local);
    return view.mapFromScene(window->graphicsProxyWidget()->mapToScene(inWindow));
}

/// The device pixel ratio the window tests run at: QT_SCALE_FACTOR where set (ctest runs some
/// test programs a second time at 2), else 1.
inline qreal TestRatio() {
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

/// The colour of the logical pixel `p` in a grab, which holds devicePixelRatio() device pixels
/// per logical pixel: that of the device pixel under the logical pixel's centre.
inline QColor ColorAt(const QImage& grab, QPoint p) {
    const qreal ratio = grab.devicePixelRatio();
    return grab.pixelColor(static_cast<int>((p.x() + 0.5) * ratio),
                           static_cast<int>((p.y() + 0.5) * ratio));
}

/// The popups open anywhere in the application (menus, a combo box's list), embedded in the
/// scene or not.
inline QList<QWidget*> VisiblePopups() {
    QList<QWidget*> popups;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->windowType() == Qt::Popup && widget->isVisible())
            popups << widget;
    return popups;
}

/// The hand's joint in the demo's world, or null.
inline const b2MouseJoint* HandJoint(const TFmxPhysicsDemo& demo) {
    for (const b2Joint* j = demo.GetSimulation().World().GetJointList(); j; j = j->GetNext())
        if (j->GetType() == e_mouseJoint)
            return static_cast<const b2MouseJoint*>(j);
    return nullptr;
}
