// SPDX-License-Identifier: MIT
// The hand on the window: a small drag is a click, a long drag picks the widget up and throws it;
// the widgets' own presses, clicks, focus and menus stay as they were, wherever the widget goes
// while the button is down; a press closes an open popup; rebuilds, freezing and closing during a
// grab; the cursors, and those of others.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "THandFixture.h"
#include "TPopupCatcher.h"
#include "TProxyControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>

using Velmora::TProxyControl;

namespace {
constexpr Qt::KeyboardModifiers kNone;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// What a press and release on a widget did to it.
enum class TOutcome { Toggles, Clicks, OpensMenu, OpensList, Nothing };

// Counts the focus-in events of a widget.
class TFocusSpy final : public QObject {
public:
    explicit TFocusSpy(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        FocusIns += event->type() == QEvent::FocusIn;
        return false;
    }
    int FocusIns = 0;
};

// The world point (m) under a window point of a window whose view shows the scene unmoved.
b2Vec2 WorldPointOf(const TFmxPhysicsDemo& demo, QPointF p) {
    return WorldPointOf(p, demo.GetScreenWidth(), demo.GetScreenHeight());
}

// What HandShape gives where the viewport shows neither of the hand's cursors.
constexpr Qt::CursorShape kNoHand = Qt::ArrowCursor;

Qt::CursorShape ViewportShape(const THandFixture& f) {
    return ViewOf(*f.Form)->viewport()->cursor().shape();
}

// The hand's cursor that the view's viewport shows: the open or the closed hand, or kNoHand.
Qt::CursorShape HandShape(const THandFixture& f) {
    const Qt::CursorShape shape = ViewportShape(f);
    return shape == Qt::OpenHandCursor || shape == Qt::ClosedHandCursor ? shape : kNoHand;
}

// A grab of `name` with `button`: pressed at its centre and dragged 30 px up in 3 moves, a tick
// after each. No widget of the first layout meets another on the way.
void GrabAndLift(THandFixture& f, const QString& name, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers) {
    f.Press(button, modifiers, f.CentreOf(name));
    f.Drag(QPoint(0, -30), 3, 1, modifiers);
}
} // namespace

Q_DECLARE_METATYPE(TOutcome)

class TstGrabGesture : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }
    void cleanup() {
        // The hand shows its cursors on the view's viewport, never on the application's stack.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void smallDragIsTheWidgetsOwnClick_data();
    void smallDragIsTheWidgetsOwnClick();
    void heldBackClickReachesTheFallingWidget_data();
    void heldBackClickReachesTheFallingWidget();
    void heldBackDoubleClickSelectsAWord_data();
    void heldBackDoubleClickSelectsAWord();
    void heldBackClickFollowsTheWidget_data();
    void heldBackClickFollowsTheWidget();
    void gesturePressClosesAnOpenPopup_data();
    void gesturePressClosesAnOpenPopup();
    void menuRunInANestedLoop();
    void longDragPicksTheWidgetUp_data();
    void longDragPicksTheWidgetUp();
    void releaseThrowsWithTheHandsVelocity();
    void nothingIsGrabbedWhileStopped_data();
    void nothingIsGrabbedWhileStopped();
    void pressDuringAnotherDragIsNoGrab();
    void freezingDuringAGrabEndsIt();
    void rebuildDuringTheGesture_data();
    void rebuildDuringTheGesture();
    void pointerOutsideKeepsTheHandInsideTheWalls_data();
    void pointerOutsideKeepsTheHandInsideTheWalls();
    void cursors();
    void cursorsOfOthersStay();
    void closingDuringAGrab();
};

void TstGrabGesture::smallDragIsTheWidgetsOwnClick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TOutcome>("outcome");
    QTest::addColumn<bool>("running");
    const int d = QApplication::startDragDistance();
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("Ctrl+left on the check box toggles it")
        << "CheckBox1" << Qt::LeftButton << kCtrl << TOutcome::Toggles << true << QPoint(d, 0);
    QTest::newRow("Ctrl+left on the button clicks it")
        << "Button4" << Qt::LeftButton << kCtrl << TOutcome::Clicks << true << QPoint(1, -1);
    QTest::newRow("right on the edit box opens its menu")
        << "TextBox1" << Qt::RightButton << kNone << TOutcome::OpensMenu << true << QPoint(0, d);
    QTest::newRow("stopped: right on the edit box opens its menu")
        << "TextBox1" << Qt::RightButton << kNone << TOutcome::OpensMenu << false << QPoint(1, 0);
}

void TstGrabGesture::smallDragIsTheWidgetsOwnClick() {
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TOutcome, outcome);
    QFETCH(bool, running);
    QFETCH(QPoint, moved);
    THandFixture f;
    QVERIFY(f.ShowAndStart(running));
    auto* checkBox = qobject_cast<QCheckBox*>(f.Form->FindComponent("CheckBox1"));
    QSignalSpy clicks(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                      &QAbstractButton::clicked);
    TPopupCatcher menus;
    f.Press(button, modifiers, f.CentreOf(name));
    f.MoveTo(f.Pointer() + moved);
    f.Tick();
    QVERIFY(!f.Demo().IsGrabbing());
    // Held back while running, so no menu yet; as it always was while stopped.
    QCOMPARE(menus.Catch(), outcome == TOutcome::OpensMenu && !running ? 1 : 0);
    f.Release(button, modifiers);
    QCoreApplication::processEvents();

    QCOMPARE(checkBox->isChecked(), outcome != TOutcome::Toggles);
    QCOMPARE(clicks.count(), outcome == TOutcome::Clicks ? 1 : 0);
    QCOMPARE(menus.Catch(), outcome == TOutcome::OpensMenu ? 1 : 0);
    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(f.Demo().GetIsRunning(), running);
}

void TstGrabGesture::heldBackClickReachesTheFallingWidget_data() {
    QTest::addColumn<bool>("falling");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPointF>("at");       // the point pressed, in the widget's own pixels
    QTest::addColumn<QString>("target");   // the widget, or its child, that the click is for
    QTest::addColumn<TOutcome>("outcome"); // what the click does to the target
    QTest::addColumn<bool>("takesFocus");  // the target's focus policy
    // Stopped, the press goes straight through: what a click does, which the held-back click of a
    // widget falling at 90 px/s must do too. Every point pressed lies less than 10 px below the
    // top edge of the target, which falls past it in the 150 ms the button is down.
    for (const bool falling : {false, true}) {
        const char* how = falling ? "falling" : "stopped";
        QTest::addRow("%s: Ctrl+click on the check box toggles it", how)
            << falling << "CheckBox1" << Qt::LeftButton << kCtrl << QPointF(8, 6) << "CheckBox1"
            << TOutcome::Toggles << true;
        QTest::addRow("%s: Ctrl+click on the button clicks it", how)
            << falling << "Button4" << Qt::LeftButton << kCtrl << QPointF(50, 6) << "Button4"
            << TOutcome::Clicks << true;
        QTest::addRow("%s: right click on the edit box opens its menu", how)
            << falling << "TextBox1" << Qt::RightButton << kNone << QPointF(14, 6) << "TextBox1"
            << TOutcome::OpensMenu << true;
        QTest::addRow("%s: Ctrl+click on the edit box focuses it", how)
            << falling << "TextBox1" << Qt::LeftButton << kCtrl << QPointF(14, 6) << "TextBox1"
            << TOutcome::Nothing << true;
        QTest::addRow("%s: Ctrl+click on the combo box opens its list", how)
            << falling << "StringComboBox1" << Qt::LeftButton << kCtrl << QPointF(90, 6)
            << "StringComboBox1" << TOutcome::OpensList << true;
        // A tool button in the panel, which takes no focus: a click gives it none.
        QTest::addRow("%s: Ctrl+click on a tool button of the panel clicks it", how)
            << falling << "Panel1" << Qt::LeftButton << kCtrl << QPointF(68, 49) << "SpeedButton2"
            << TOutcome::Clicks << false;
    }
}

void TstGrabGesture::heldBackClickReachesTheFallingWidget() {
    QFETCH(bool, falling);
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPointF, at);
    QFETCH(QString, target);
    QFETCH(TOutcome, outcome);
    QFETCH(bool, takesFocus);
    THandFixture f;
    QVERIFY(f.ShowAndStart(falling));
    for (int i = 0; i < 60; ++i) // 0.9 s into the fall: 90 px/s
        f.Tick();
    QWidget* widget = f.Form->FindComponent(target);
    auto* checkBox = qobject_cast<QCheckBox*>(f.Form->FindComponent("CheckBox1"));
    auto* combo = qobject_cast<QComboBox*>(f.Form->FindComponent("StringComboBox1"));
    auto* clickable = qobject_cast<QAbstractButton*>(widget);
    QSignalSpy clicks(clickable ? clickable
                                : qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                      &QAbstractButton::clicked);
    f.Form->FindComponent("ButtonPhysics")->setFocus();
    TFocusSpy focus(*widget);

    const QPoint pressed = f.PointOf(name, at);
    f.Press(button, modifiers, pressed);
    for (int i = 0; i < 10; ++i)
        f.Tick();
    if (falling) { // well past the point pressed
        const QPoint now = f.PointOf(name, at);
        QVERIFY2(now.y() - pressed.y() > 12,
                 qPrintable(QString("fell %1 px").arg(now.y() - pressed.y())));
    }
    f.Release(button, modifiers);
    QCoreApplication::processEvents();

    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(checkBox->isChecked(), outcome != TOutcome::Toggles);
    QCOMPARE(clicks.count(), outcome == TOutcome::Clicks || outcome == TOutcome::Toggles ? 1 : 0);
    const QList<QWidget*> popups = VisiblePopups();
    if (outcome == TOutcome::OpensMenu) {
        QCOMPARE(popups.size(), 1);
        QVERIFY(qobject_cast<QMenu*>(popups.first()));
    } else if (outcome == TOutcome::OpensList) {
        QCOMPARE(popups, QList<QWidget*>{combo->view()->window()});
    } else {
        QCOMPARE(popups, QList<QWidget*>());
    }
    for (QWidget* popup : popups)
        popup->close();
    QCOMPARE(focus.FocusIns > 0, takesFocus);
}

void TstGrabGesture::heldBackDoubleClickSelectsAWord_data() {
    QTest::addColumn<bool>("falling");
    QTest::newRow("stopped") << false;
    QTest::newRow("falling") << true;
}

void TstGrabGesture::heldBackDoubleClickSelectsAWord() {
    QFETCH(bool, falling);
    THandFixture f;
    QVERIFY(f.ShowAndStart(falling));
    for (int i = 0; i < 60; ++i)
        f.Tick();
    auto* edit = qobject_cast<QLineEdit*>(f.Form->FindComponent("TextBox1"));
    // Over "some" of "some text", 3 px above the edit box's bottom edge: the second press, 150 ms
    // after the first, still finds the edit box there, 15 px lower by then.
    const QPoint pressed = f.PointOf("TextBox1", QPointF(14, 22));
    f.Press(Qt::LeftButton, kCtrl, pressed);
    for (int i = 0; i < 10; ++i)
        f.Tick();
    f.Release(Qt::LeftButton, kCtrl);
    // The second press within the double-click interval of the first, at the same place.
    f.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kCtrl, pressed, 100);
    for (int i = 0; i < 10; ++i)
        f.Tick();
    f.Release(Qt::LeftButton, kCtrl);

    QVERIFY(!f.Demo().IsGrabbing());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QString("some"));
}

void TstGrabGesture::heldBackClickFollowsTheWidget_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("toggles");
    // Drawn after the check box, the button covers it: the click goes to the widget pressed all
    // the same, as a click given to the widget pressed.
    QTest::newRow("covered by the button") << "covered" << true;
    // The toolbar is no part of the scene: the click reaches the widget under it.
    QTest::newRow("under the toolbar") << "toolbar" << true;
    // Gone, it gets nothing; nor does the button now lying where it was pressed.
    QTest::newRow("deleted") << "deleted" << false;
}

void TstGrabGesture::heldBackClickFollowsTheWidget() {
    QFETCH(QString, meanwhile);
    QFETCH(bool, toggles);
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    const QPointer<QCheckBox> checkBox =
        qobject_cast<QCheckBox*>(f.Form->FindComponent("CheckBox1"));
    QSignalSpy clicks(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                      &QAbstractButton::clicked);
    TProxyControl* box = ControlNamed(*f.Form, "CheckBox1");
    TProxyControl* button = ControlNamed(*f.Form, "Button4");
    const QPoint pressed = f.CentreOf("CheckBox1");
    f.Press(Qt::LeftButton, kCtrl, pressed);

    // Moved by hand, without a tick after, which would put them back where their bodies are.
    if (meanwhile == "toolbar") {
        box->SetPositionY(10);
        QWidget* toolbar = f.Form->FindComponent("ToolBar1");
        QVERIFY(toolbar->isAncestorOf(f.Form->childAt(f.CentreOf("CheckBox1"))));
    } else {
        button->SetPositionX(static_cast<float>(pressed.x() - 50));
        button->SetPositionY(static_cast<float>(pressed.y() - 13));
        if (meanwhile == "deleted")
            delete &box->Proxy(); // and the check box with it
    }
    const qreal z = checkBox ? box->Proxy().zValue() : 0.0;
    f.Release(Qt::LeftButton, kCtrl);
    QCoreApplication::processEvents();

    QCOMPARE(clicks.count(), 0);
    QCOMPARE(checkBox.isNull(), meanwhile == "deleted");
    if (checkBox) {
        QCOMPARE(checkBox->isChecked(), !toggles);
        QCOMPARE(box->Proxy().zValue(), z); // stacked as it was
    }
}

void TstGrabGesture::gesturePressClosesAnOpenPopup_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<bool>("grabs");
    // The popups of embedded widgets are embedded in the scene too: the press reaches the view.
    // As any press outside a popup, it closes the popup and goes no farther: a drag still grabs,
    // a click does nothing more.
    QTest::newRow("edit box's menu; right-drag on the button")
        << "edit menu"
        << "Button4" << Qt::RightButton << kNone << true << true;
    QTest::newRow("edit box's menu; Ctrl+click on the check box")
        << "edit menu"
        << "CheckBox1" << Qt::LeftButton << kCtrl << false << false;
    QTest::newRow("combo box's list; Ctrl+drag on the check box")
        << "combo list"
        << "CheckBox1" << Qt::LeftButton << kCtrl << true << true;
    QTest::newRow("combo box's list; right click on the edit box")
        << "combo list"
        << "TextBox1" << Qt::RightButton << kNone << false << false;
    // A popup of the window itself is a window of its own, which Qt gives every press while it
    // is open; it closes, and here Qt passes that press on to no one.
    QTest::newRow("window's menu; right-drag on the button")
        << "window menu"
        << "Button4" << Qt::RightButton << kNone << true << false;
}

void TstGrabGesture::gesturePressClosesAnOpenPopup() {
    QFETCH(QString, popup);
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, drag);
    QFETCH(bool, grabs);
    THandFixture f;
    QVERIFY(f.ShowAndStart(false));
    auto* checkBox = qobject_cast<QCheckBox*>(f.Form->FindComponent("CheckBox1"));
    QSignalSpy pressed(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                       &QAbstractButton::pressed);
    QMenu windowMenu(f.Form.get());
    if (popup == "edit menu") {
        f.Press(Qt::RightButton, kNone, f.CentreOf("TextBox1"));
        f.Release(Qt::RightButton);
    } else if (popup == "combo list") {
        f.Press(Qt::LeftButton, kNone, f.CentreOf("StringComboBox1"));
        f.Release(Qt::LeftButton);
    } else {
        // The offscreen platform says it cannot give the popup the keyboard.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        windowMenu.addAction("Nothing");
        windowMenu.popup(f.Form->mapToGlobal(QPoint(600, 450)));
    }
    QCOMPARE(VisiblePopups().size(), 1);
    f.Form->ButtonPhysicsClick();

    f.Press(button, modifiers, f.CentreOf(name));
    QCOMPARE(VisiblePopups(), QList<QWidget*>());
    if (drag)
        f.Drag(QPoint(0, -30), 3, 1, modifiers);
    QCOMPARE(f.Demo().IsGrabbing(), grabs);
    if (grabs)
        QCOMPARE(f.Demo().GetGrabbedControl(), ControlNamed(*f.Form, name));
    f.Release(button, modifiers);
    QCoreApplication::processEvents();

    QCOMPARE(VisiblePopups(), QList<QWidget*>());
    QVERIFY(checkBox->isChecked());
    QCOMPARE(pressed.count(), 0);
}

void TstGrabGesture::menuRunInANestedLoop() {
    // A widget whose menu runs an event loop of its own (QMenu::exec), as some widgets' do.
    // Inside that loop the gesture is already idle: a new grab starts there as anywhere.
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    QWidget* button = f.Form->FindComponent("Button4");
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    int menusRun = 0;
    bool grabbedInTheLoop = false;
    connect(button, &QWidget::customContextMenuRequested, button, [&](const QPoint& at) {
        QMenu menu(button);
        menu.addAction("Nested");
        ++menusRun;
        QTimer::singleShot(0, &menu, [&] {
            f.Press(Qt::RightButton, kNone, f.CentreOf("Text2"));
            f.Drag(QPoint(0, -30), 3);
            grabbedInTheLoop = f.Demo().IsGrabbing();
            f.Release(Qt::RightButton);
            menu.close();
        });
        menu.exec(button->mapToGlobal(at));
    });

    f.Press(Qt::RightButton, kNone, f.CentreOf("Button4"));
    QCOMPARE(menusRun, 0);
    f.Release(Qt::RightButton);
    QCOMPARE(menusRun, 1);
    QVERIFY(grabbedInTheLoop);
    QVERIFY(!f.Demo().IsGrabbing());

    // And out of the loop: the next long drag is a grab, and opens nothing.
    GrabAndLift(f, "Button4", Qt::RightButton, kNone);
    QVERIFY(f.Demo().IsGrabbing());
    f.Release(Qt::RightButton);
    QCOMPARE(menusRun, 1);
}

void TstGrabGesture::longDragPicksTheWidgetUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("right on the edit box") << "TextBox1" << Qt::RightButton << kNone;
    QTest::newRow("right on the label") << "Text2" << Qt::RightButton << kNone;
    QTest::newRow("Ctrl+left on the check box") << "CheckBox1" << Qt::LeftButton << kCtrl;
    QTest::newRow("Ctrl+left on the button") << "Button4" << Qt::LeftButton << kCtrl;
    QTest::newRow("Ctrl+right on the panel") << "Panel1" << Qt::RightButton << kCtrl;
}

void TstGrabGesture::longDragPicksTheWidgetUp() {
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    auto* checkBox = qobject_cast<QCheckBox*>(f.Form->FindComponent("CheckBox1"));
    QSignalSpy clicks(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                      &QAbstractButton::pressed);
    TPopupCatcher menus;
    const TControl* control = ControlNamed(*f.Form, name);
    const QPoint pressed = f.CentreOf(name);

    GrabAndLift(f, name, button, modifiers);
    QCOMPARE(f.Demo().GetGrabbedControl(), control);
    QCOMPARE(HandShape(f), Qt::ClosedHandCursor);
    // Held where it was pressed: the joint's anchor on the body is the pressed point.
    const b2MouseJoint* joint = HandJoint(f.Demo());
    QVERIFY(joint);
    // Held up against gravity: after a second at the pointer's place, the held point is there.
    for (int i = 0; i < 66; ++i)
        f.Tick();
    const b2Vec2 target = WorldPointOf(f.Demo(), pressed + QPoint(0, -30));
    QCOMPARE(joint->GetTarget().x, target.x);
    QCOMPARE(joint->GetTarget().y, target.y);
    QVERIFY2((joint->GetAnchorB() - target).Length() < 0.2f,
             qPrintable(QString("held point %1 m from the pointer")
                            .arg((joint->GetAnchorB() - target).Length())));

    f.Release(button, modifiers);
    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(HandJoint(f.Demo()), nullptr);
    // Let go over the widget, with Ctrl still down: the open hand, ready for the next grab.
    QCOMPARE(HandShape(f), modifiers ? Qt::OpenHandCursor : kNoHand);
    f.MoveTo(f.Pointer() + QPoint(1, 0));
    QCOMPARE(HandShape(f), kNoHand);
    // The widget got nothing of it: no press, no toggle, no menu.
    QCoreApplication::processEvents();
    QCOMPARE(menus.Catch(), 0);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(checkBox->isChecked());
}

void TstGrabGesture::releaseThrowsWithTheHandsVelocity() {
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    GrabAndLift(f, "Button4", Qt::RightButton, kNone);
    for (int i = 0; i < 60; ++i)
        f.Tick();
    // A flick to the right: 20 px per 15-ms tick, 1333 px/s.
    f.Drag(QPoint(200, 0), 10);
    const b2Body* body = BodyOf(*ControlNamed(*f.Form, "Button4"));
    const float x = body->GetPosition().x;
    f.Release(Qt::RightButton);
    QVERIFY2(body->GetLinearVelocity().x > 50.0f,
             qPrintable(QString("thrown at %1 m/s").arg(body->GetLinearVelocity().x)));
    f.Tick();
    f.Tick();
    QVERIFY(body->GetPosition().x > x + 1.0f); // flies on by itself
}

void TstGrabGesture::nothingIsGrabbedWhileStopped_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("neverStarted");
    QTest::newRow("right, never started") << Qt::RightButton << kNone << true;
    QTest::newRow("right, frozen") << Qt::RightButton << kNone << false;
    QTest::newRow("Ctrl+left, frozen") << Qt::LeftButton << kCtrl << false;
}

void TstGrabGesture::nothingIsGrabbedWhileStopped() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, neverStarted);
    THandFixture f;
    QVERIFY(f.ShowAndStart(!neverStarted));
    if (!neverStarted) {
        f.Tick();
        f.Form->ButtonPhysicsClick();
    }
    QSignalSpy pressed(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                       &QAbstractButton::pressed);
    const TControl* button4 = ControlNamed(*f.Form, "Button4");
    const float y = button4->GetPositionY();

    // The button gets the press at once, as a press; the drag moves nothing.
    f.Press(button, modifiers, f.CentreOf("Button4"));
    QCOMPARE(pressed.count(), button == Qt::LeftButton ? 1 : 0);
    f.Drag(QPoint(0, -80), 8);
    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(HandJoint(f.Demo()), nullptr);
    QCOMPARE(HandShape(f), kNoHand);
    f.Release(button, modifiers);
    QCOMPARE(button4->GetPositionY(), y);
}

void TstGrabGesture::pressDuringAnotherDragIsNoGrab() {
    // The slider's handle dragged with the left button; a right press on the way belongs to
    // that drag, not to the hand.
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    auto* slider = qobject_cast<QSlider*>(f.Form->FindComponent("TrackBar6"));
    const QPoint handle = ViewOf(*f.Form)->viewport()->mapTo(
        f.Form.get(), ViewportPointOf(*ViewOf(*f.Form), *slider,
                                      QPointF(slider->width() * 0.33, slider->height() / 2.0)));
    f.Press(Qt::LeftButton, kNone, handle);
    f.Press(Qt::RightButton, kNone, handle);
    f.Drag(QPoint(40, 0), 4);
    QVERIFY(!f.Demo().IsGrabbing());
    QVERIFY2(slider->value() > 40, qPrintable(QString("slider at %1").arg(slider->value())));
    f.Release(Qt::RightButton);
    f.Release(Qt::LeftButton);
}

void TstGrabGesture::freezingDuringAGrabEndsIt() {
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    QSignalSpy pressed(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                       &QAbstractButton::pressed);
    TPopupCatcher menus;
    GrabAndLift(f, "Button4", Qt::RightButton, kNone);
    QVERIFY(f.Demo().IsGrabbing());

    // From the keyboard, while the button is held.
    QWidget* oops = f.Form->FindComponent("ButtonPhysics");
    oops->setFocus();
    QTest::keyClick(oops, Qt::Key_Space);
    QVERIFY(!f.Demo().GetIsRunning());
    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(HandJoint(f.Demo()), nullptr);
    QTRY_COMPARE(HandShape(f), kNoHand);

    // The button is still the hand's: moving and releasing it reach no widget.
    f.Drag(QPoint(-30, 0), 3);
    f.Release(Qt::RightButton);
    QCoreApplication::processEvents();
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(menus.Catch(), 0);
}

void TstGrabGesture::rebuildDuringTheGesture_data() {
    QTest::addColumn<QString>("rebuild");
    QTest::addColumn<bool>("grabbed");   // before the rebuild: a grab, or a press held back
    QTest::addColumn<bool>("dragAfter"); // after it: started and dragged, or released at once
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("grabsAfter");
    for (const char* rebuild : {"resize", "Ripristina", "hide and show"}) {
        // Hidden, the window loses the button's release: the press is dropped.
        const bool hidden = QString(rebuild) == "hide and show";
        // Also after a reset, which deals the widget elsewhere: the click follows it there.
        QTest::addRow("%s while a press is held back, then released", rebuild)
            << rebuild << false << false << (hidden ? 0 : 1) << false;
        // A press held back still holds its widget by the point pressed, wherever it is now.
        QTest::addRow("%s while a press is held back, then started and dragged", rebuild)
            << rebuild << false << true << 0 << !hidden;
        QTest::addRow("%s during a grab, then started and dragged", rebuild)
            << rebuild << true << true << 0 << false;
    }
}

void TstGrabGesture::rebuildDuringTheGesture() {
    QFETCH(QString, rebuild);
    QFETCH(bool, grabbed);
    QFETCH(bool, dragAfter);
    QFETCH(int, clicks);
    QFETCH(bool, grabsAfter);
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    QSignalSpy clicked(qobject_cast<QAbstractButton*>(f.Form->FindComponent("Button4")),
                       &QAbstractButton::clicked);
    f.Press(Qt::LeftButton, kCtrl, f.CentreOf("Button4"));
    if (grabbed)
        f.Drag(QPoint(0, -40), 4);
    QCOMPARE(f.Demo().IsGrabbing(), grabbed);

    const std::size_t demos = f.DemosBuilt();
    if (rebuild == "resize") {
        f.Form->resize(900, 650);
    } else if (rebuild == "Ripristina") {
        // From the keyboard: the mouse is busy.
        QWidget* reset = f.Form->FindComponent("ResetBtn");
        reset->setFocus();
        QTest::keyClick(reset, Qt::Key_Space);
    } else {
        f.Form->hide();
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    }
    QCoreApplication::processEvents();
    QVERIFY(f.DemosBuilt() > demos);
    QVERIFY(!f.Demo().IsGrabbing());
    QTRY_COMPARE(HandShape(f), kNoHand);

    if (dragAfter) {
        f.Form->ButtonPhysicsClick();
        f.Drag(QPoint(30, 30), 3);
        QCOMPARE(f.Demo().IsGrabbing(), grabsAfter);
        if (grabsAfter)
            QCOMPARE(f.Demo().GetGrabbedControl(), ControlNamed(*f.Form, "Button4"));
    }
    f.Release(Qt::LeftButton);
    QVERIFY(!f.Demo().IsGrabbing());
    QCOMPARE(clicked.count(), clicks);
}

void TstGrabGesture::pointerOutsideKeepsTheHandInsideTheWalls_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPointF>("target"); // expected, in window pixels
    QTest::newRow("far left, above the window") << QPoint(-500, -300) << QPointF(0, 0);
    QTest::newRow("far right, below the window") << QPoint(2500, 1900) << QPointF(800, 600);
    QTest::newRow("over the toolbar") << QPoint(300, 10) << QPointF(300, 10);
    QTest::newRow("below the floor") << QPoint(400, 640) << QPointF(400, 600);
}

void TstGrabGesture::pointerOutsideKeepsTheHandInsideTheWalls() {
    QFETCH(QPoint, pointer);
    QFETCH(QPointF, target);
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    GrabAndLift(f, "TextBox1", Qt::RightButton, kNone);
    f.MoveTo(pointer);
    const b2MouseJoint* joint = HandJoint(f.Demo());
    QVERIFY(joint);
    QCOMPARE(joint->GetTarget(), WorldPointOf(f.Demo(), target));
    for (int i = 0; i < 200; ++i)
        f.Tick();
    // Pulled against the walls, the widget stays inside them.
    const b2Vec2 centre = BodyOf(*ControlNamed(*f.Form, "TextBox1"))->GetPosition();
    QVERIFY2(std::abs(centre.x) < 40 && std::abs(centre.y) < 30,
             qPrintable(QString("centre at (%1, %2) m").arg(centre.x).arg(centre.y)));
    f.Release(Qt::RightButton);
}

void TstGrabGesture::cursors() {
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    QWidget* view = ViewOf(*f.Form);
    QWidget* oops = f.Form->FindComponent("ButtonPhysics");
    const QPoint edit = f.CentreOf("TextBox1");
    const QPoint background(700, 500);

    // Ctrl pressed and released while the pointer rests, with the focus in the scene or on the
    // toolbar: an open hand over a widget, also over the edit box's I-beam.
    f.MoveTo(edit);
    QCOMPARE(HandShape(f), kNoHand);
    for (QWidget* focus : {view, oops}) {
        QTest::keyPress(focus, Qt::Key_Control, kCtrl);
        QTRY_COMPARE(HandShape(f), Qt::OpenHandCursor);
        QTest::keyRelease(focus, Qt::Key_Control, kNone);
        QTRY_COMPARE(HandShape(f), kNoHand);
    }
    // Over the background, none; back over a widget, the open hand again.
    QTest::keyPress(view, Qt::Key_Control, kCtrl);
    f.MoveTo(background, kCtrl);
    QCOMPARE(HandShape(f), kNoHand);
    f.MoveTo(edit, kCtrl);
    QCOMPARE(HandShape(f), Qt::OpenHandCursor);

    // Holding: closed, also off the window; let go with Ctrl still down, over the widget held
    // there: open.
    f.Press(Qt::LeftButton, kCtrl, edit);
    f.MoveTo(edit + QPoint(0, 40), kCtrl);
    QCOMPARE(HandShape(f), Qt::ClosedHandCursor);
    f.MoveTo(QPoint(-50, 300), kCtrl);
    QCOMPARE(HandShape(f), Qt::ClosedHandCursor);
    f.MoveTo(edit + QPoint(0, 40), kCtrl);
    for (int i = 0; i < 60; ++i)
        f.Tick();
    f.Release(Qt::LeftButton, kCtrl);
    QCOMPARE(HandShape(f), Qt::OpenHandCursor);

    // Over the toolbar, or frozen: none.
    f.MoveTo(QPoint(300, 20), kCtrl);
    QCOMPARE(HandShape(f), kNoHand);
    f.MoveTo(f.CentreOf("TextBox1"), kCtrl);
    QCOMPARE(HandShape(f), Qt::OpenHandCursor);
    f.Form->ButtonPhysicsClick();
    f.MoveTo(f.CentreOf("TextBox1") + QPoint(1, 0), kCtrl);
    QCOMPARE(HandShape(f), kNoHand);
    QTest::keyRelease(view, Qt::Key_Control, kNone);

    // The hand gone, the widgets' own cursors are back: the edit box's I-beam, the arrow over
    // the background.
    f.Form->ButtonPhysicsClick();
    QTest::keyPress(view, Qt::Key_Control, kCtrl);
    f.MoveTo(f.CentreOf("TextBox1"), kCtrl);
    QCOMPARE(ViewportShape(f), Qt::OpenHandCursor);
    QTest::keyRelease(view, Qt::Key_Control, kNone);
    QTRY_COMPARE(ViewportShape(f), Qt::IBeamCursor);
    f.MoveTo(background);
    QCOMPARE(ViewportShape(f), Qt::ArrowCursor);
}

void TstGrabGesture::cursorsOfOthersStay() {
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    QWidget* viewport = ViewOf(*f.Form)->viewport();
    const QPoint edit = f.CentreOf("TextBox1");

    // Ctrl held from the check box, which has no cursor of its own, onto the edit box and off to
    // the background: the view keeps the arrow it found first to put back, not the hand.
    QTest::keyPress(viewport, Qt::Key_Control, kCtrl);
    f.MoveTo(f.CentreOf("CheckBox1"), kCtrl);
    QCOMPARE(ViewportShape(f), Qt::OpenHandCursor);
    f.MoveTo(edit, kCtrl);
    QCOMPARE(ViewportShape(f), Qt::OpenHandCursor);
    f.MoveTo(QPoint(700, 500), kCtrl);
    QCOMPARE(ViewportShape(f), Qt::ArrowCursor);
    QTest::keyRelease(viewport, Qt::Key_Control, kNone);

    // A grab of the edit box, pressed and dragged 30 px down (up would take it under the
    // toolbar): after the release, what the viewport showed before the grab.
    const auto grabEdit = [&f] {
        f.MoveTo(f.CentreOf("TextBox1"));
        QCOMPARE(ViewportShape(f), Qt::IBeamCursor);
        f.Press(Qt::RightButton, kNone, f.Pointer());
        f.Drag(QPoint(0, 30), 3);
        QVERIFY(f.Demo().IsGrabbing());
        QCOMPARE(ViewportShape(f), Qt::ClosedHandCursor);
    };
    grabEdit();
    if (QTest::currentTestFailed())
        return;
    f.Release(Qt::RightButton);
    QCOMPARE(ViewportShape(f), Qt::IBeamCursor);

    // Someone pushes a wait cursor on the application's stack during a grab, and sets the
    // viewport's own cursor: the closed hand stays on the viewport meanwhile. After the release
    // the wait cursor is still on the stack, and the viewport shows what was set on it.
    grabEdit();
    if (QTest::currentTestFailed())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    viewport->setCursor(Qt::CrossCursor);
    QCOMPARE(ViewportShape(f), Qt::ClosedHandCursor);
    f.Drag(QPoint(30, 0), 3);
    f.Release(Qt::RightButton);
    const QCursor* pushed = QGuiApplication::overrideCursor();
    const Qt::CursorShape pushedShape = pushed ? pushed->shape() : kNoHand;
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(pushedShape, Qt::WaitCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(ViewportShape(f), Qt::CrossCursor);
}

void TstGrabGesture::closingDuringAGrab() {
    // The window as main() makes it: destroyed on close, here in the middle of a grab.
    THandFixture f;
    f.Form->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(f.ShowAndStart());
    GrabAndLift(f, "Panel1", Qt::RightButton, kNone);
    QVERIFY(f.Demo().IsGrabbing());
    QCOMPARE(HandShape(f), Qt::ClosedHandCursor);

    const QPointer<TFormFmxPhysics> form = f.Form.release();
    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
    QCOMPARE(*f.AliveTimers, 0);
}

QTEST_MAIN(TstGrabGesture)
#include "tst_grabgesture.moc"
