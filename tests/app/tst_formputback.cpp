// SPDX-License-Identifier: MIT
// "Put back" on the program's window: a third toolbar button beside the other two, and Ctrl+Z,
// enabled only while a widget is out of place; the widgets fly home to where the window first
// laid them out, upright, and a fresh stopped world is built there. A window in which nobody used
// anything new steps bit for bit as the driver alone over the same layout.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "TDemoRig.h"
#include "TFormFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton* Button(const TFormFixture& f, const char* name) {
    return qobject_cast<QPushButton*>(f.Form->FindComponent(name));
}

// Ticks until the widgets are home and the fresh world is built; the ticks it took, or -1.
int FlyHome(TFormFixture& f) {
    for (int ticks = 1; ticks <= 100; ++ticks) {
        f.Tick();
        QCoreApplication::processEvents(); // the world is built anew once the flight has landed
        if (f.Form->GetGravity()->state() == Velmora::Gravity::Frozen)
            return ticks;
    }
    return -1;
}
} // namespace

class TstFormPutBack : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void buttonBesideTheOthers();
    void enabledOnlyWhileOutOfPlace();
    void fliesHomeAndBuildsAStoppedWorld_data();
    void fliesHomeAndBuildsAStoppedWorld();
    void ctrlZIsTheEditsUndoWhenItHasTheFocus();
    void stepsBitForBitAsTheDriverAlone();
};

void TstFormPutBack::buttonBesideTheOthers() {
    TFormFixture f;
    QCOMPARE(Button(f, "ButtonPhysics")->geometry(), QRect(16, 7, 97, 26));
    QCOMPARE(Button(f, "ResetBtn")->geometry(), QRect(144, 7, 97, 26));
    // The same size, the same gap of 31 px.
    QCOMPARE(Button(f, "PutBackBtn")->geometry(), QRect(272, 7, 97, 26));
    QCOMPARE(Button(f, "PutBackBtn")->text(), QString("Put back"));
    QCOMPARE(Button(f, "PutBackBtn")->parentWidget(), f.Form->FindComponent("ToolBar1"));
}

void TstFormPutBack::enabledOnlyWhileOutOfPlace() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    QPushButton* putBack = Button(f, "PutBackBtn");
    QVERIFY(!putBack->isEnabled());
    f.Form->ButtonPhysicsClick();
    QVERIFY(!putBack->isEnabled()); // started, nothing moved yet
    f.Tick();
    QCoreApplication::processEvents();
    QVERIFY(putBack->isEnabled());
    putBack->click();
    QVERIFY(!putBack->isEnabled()); // on the way
    QVERIFY(FlyHome(f) > 0);
    QVERIFY(!putBack->isEnabled());
    // Dealt into rows: out of place again.
    f.Form->ResetBtnClick();
    QCoreApplication::processEvents();
    QVERIFY(putBack->isEnabled());
}

void TstFormPutBack::fliesHomeAndBuildsAStoppedWorld_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("fallen, by the button") << "button";
    QTest::newRow("fallen, by Ctrl+Z") << "Ctrl+Z";
    QTest::newRow("dealt, by the button") << "dealt";
    QTest::newRow("resized mid-fall, by the button") << "resized";
}

void TstFormPutBack::fliesHomeAndBuildsAStoppedWorld() {
    QFETCH(QString, how);
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    QCoreApplication::processEvents();
    const QImage before = f.Form->grab().toImage();
    QList<QPointF> homes;
    for (const TControl* c : ControlsOf(*f.Form))
        homes.append(QPointF(c->GetPositionX(), c->GetPositionY()));

    if (how == "dealt") {
        f.Form->ResetBtnClick();
    } else {
        f.Form->ButtonPhysicsClick();
        for (int i = 0; i < 150; ++i)
            f.Tick();
        if (how == "resized") {
            f.Form->resize(1000, 700);
            f.Form->ButtonPhysicsClick();
            for (int i = 0; i < 30; ++i)
                f.Tick();
        }
    }
    QCoreApplication::processEvents();
    if (how == "Ctrl+Z") {
        f.Form->FindComponent("ButtonPhysics")->setFocus();
        QTest::keyClick(f.Form.get(), Qt::Key_Z, Qt::ControlModifier);
    } else {
        Button(f, "PutBackBtn")->click();
    }
    QCOMPARE(f.Form->GetGravity()->state(), Velmora::Gravity::Returning);
    QVERIFY(!DemoOf(*f.Form));
    const int ticks = FlyHome(f);
    QCOMPARE(ticks, 27); // 0.4 s at 15 ms a tick

    // Home, upright, in a fresh world built there, stopped.
    const TFmxPhysicsDemo& demo = *DemoOf(*f.Form);
    QVERIFY(!demo.GetIsRunning());
    const std::vector<TControl*> controls = ControlsOf(*f.Form);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TControl& c = *controls[i];
        QCOMPARE(QPointF(c.GetPositionX(), c.GetPositionY()), homes[int(i)]);
        QCOMPARE(c.GetRotationAngle(), 0.0f);
        QCOMPARE(BodyOf(c)->GetAngle(), 0.0f);
        QCOMPARE(BodyOf(c)->GetLinearVelocity(), b2Vec2(0, 0));
        const b2Vec2 centre = WorldCentreOf(c, f.Form->width(), f.Form->height());
        QCOMPARE(BodyOf(c)->GetPosition(), centre);
    }
    if (how != "resized")
        QCOMPARE(f.Form->grab().toImage(), before);
}

void TstFormPutBack::ctrlZIsTheEditsUndoWhenItHasTheFocus() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
    auto* edit = qobject_cast<QLineEdit*>(f.Form->FindComponent("TextBox1"));
    f.Form->ButtonPhysicsClick();
    for (int i = 0; i < 20; ++i)
        f.Tick();
    QCoreApplication::processEvents();
    QVERIFY(Button(f, "PutBackBtn")->isEnabled());
    ViewOf(*f.Form)->setFocus();
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    QCOMPARE(edit->text(), QString("typed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("some text"));
    QCOMPARE(f.Form->GetGravity()->state(), Velmora::Gravity::Falling);
}

void TstFormPutBack::stepsBitForBitAsTheDriverAlone() {
    // The window's world against the driver alone over the same layout, on the same clock
    // readings: whatever the library adds, unused, changes no bit of any step.
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    TDemoRig rig;
    rig.Clock().SetCounter(f.Clock.GetCounter());
    rig.AddStartLayout();
    // A second later, the Oops click: the first step covers the second since the world was built.
    f.Clock.AdvanceSeconds(1.0);
    rig.Clock().AdvanceSeconds(1.0);
    f.Form->ButtonPhysicsClick();
    rig.Demo().Start();
    const std::vector<TControl*> controls = ControlsOf(*f.Form);
    for (int tick = 0; tick < 600; ++tick) {
        QVERIFY(f.Tick());
        QVERIFY(rig.Tick());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const b2Body& a = *BodyOf(*controls[i]);
            const b2Body& b = *BodyOf(*rig.Widgets()[i]);
            QCOMPARE(a.GetPosition(), b.GetPosition());
            QCOMPARE(a.GetAngle(), b.GetAngle());
            QCOMPARE(a.GetLinearVelocity(), b.GetLinearVelocity());
            QCOMPARE(controls[i]->GetPositionX(), rig.Widgets()[i]->GetPositionX());
            QCOMPARE(controls[i]->GetRotationAngle(), rig.Widgets()[i]->GetRotationAngle());
        }
    }
}

QTEST_MAIN(TstFormPutBack)
#include "tst_formputback.moc"
