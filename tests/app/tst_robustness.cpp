// SPDX-License-Identifier: MIT
// The window under a user's hands: odd sizes, long pauses, rapid clicks, closing while running.
#include "FormProbes.h"
#include "TFormFixture.h"
#include "TTrackedTimer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

using Velmora::TProxyControl;

namespace {
// Gives std::isfinite a float overload for the position and angle getters.
bool Finite(float v) {
    return std::isfinite(v);
}

// Every widget and every body has a finite place and angle.
void VerifyFinite(const TFormFmxPhysics& form) {
    // A failing QVERIFY inside this helper returns only from the helper. QtTest still records the
    // failure for the calling test.
    for (const TControl* c : ControlsOf(form)) {
        QVERIFY(Finite(c->GetPositionX()) && Finite(c->GetPositionY()));
        QVERIFY(Finite(c->GetRotationAngle()));
        const QGraphicsProxyWidget& proxy = static_cast<const TProxyControl*>(c)->Proxy();
        QVERIFY(std::isfinite(proxy.x()) && std::isfinite(proxy.y()));
    }
    // Assumes the form has a demo, since DemoOf's result is dereferenced without a check.
    const b2World& world = DemoOf(form)->GetSimulation().World();
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        QVERIFY(b->GetPosition().IsValid() && Finite(b->GetAngle()));
}
} // namespace

class TstRobustness : public QObject {
    Q_OBJECT
private slots:
    // FailOnAnyWarning is set up before each test, so any Qt warning fails it.
    void init() { FailOnAnyWarning(); }

    void extremeSizesWhileRunning();
    void longPauseBeforeATick();
    void rapidClicksOnBothButtons();
    void closingWhileRunningFreesTheDemo();
    void noTickAfterTheWindowIsGone();
    void closingWithTheComboListOpen();
};

void TstRobustness::extremeSizesWhileRunning() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(4000, 3000), QSize(1, 1),
                             QSize(37, 2999), QSize(3000, 12), QSize(800, 600)}) {
        f.Form->resize(size);
        QCoreApplication::processEvents();
        // Each round must start stopped. The previous round's ResetBtnClick is what stops the
        // demo, and this checks that the reset did so at every size, including 0 x 0.
        QVERIFY(!DemoOf(*f.Form)->GetIsRunning());
        f.Form->ButtonPhysicsClick();
        for (int i = 0; i < 60; ++i)
            QVERIFY(f.Tick());
        VerifyFinite(*f.Form);
        f.Form->ResetBtnClick();
        VerifyFinite(*f.Form);
        QVERIFY(!DemoOf(*f.Form)->GetIsRunning());
    }
    // After seven start and reset rounds, exactly one tracked timer may still be alive, so timers
    // do not pile up.
    QCOMPARE(*f.AliveTimers, 1);
}

void TstRobustness::longPauseBeforeATick() {
    TFormFixture f;
    f.Form->ButtonPhysicsClick();
    // The first tick steps the world by all the time since it was built.
    f.Clock.AdvanceSeconds(3600.0);
    // The timer is fired directly rather than through Tick, so the whole hour goes into one step.
    QVERIFY(f.Timer().Fire());
    VerifyFinite(*f.Form);
    for (int i = 0; i < 100; ++i)
        f.Tick();
    VerifyFinite(*f.Form);
}

void TstRobustness::rapidClicksOnBothButtons() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    QWidget* oops = f.Form->FindComponent("ButtonPhysics");
    QWidget* reset = f.Form->FindComponent("ResetBtn");
    bool running = false;
    for (int i = 0; i < 300; ++i) {
        // Every i with i % 7 == 3 clicks Reset, which stops the demo; every other i toggles
        // "Oops". For example, i = 0, 1, 2 gives running, stopped, running, then i = 3 stops it,
        // and i = 4 starts it again.
        const bool onReset = i % 7 == 3;
        QTest::mouseClick(onReset ? reset : oops, Qt::LeftButton);
        running = onReset ? false : !running;
        QCOMPARE(DemoOf(*f.Form)->GetIsRunning(), running);
        // Tick must report true exactly when the demo runs, and every third event ticks.
        if (i % 3 == 0)
            QCOMPARE(f.Tick(1 + i % 40), running);
    }
    VerifyFinite(*f.Form);
    QCOMPARE(*f.AliveTimers, 1);
}

void TstRobustness::closingWhileRunningFreesTheDemo() {
    TManualClock clock;
    auto alive = std::make_shared<int>(0);
    std::vector<TTrackedTimer*> timers;
    // The factory builds each timer as a TTrackedTimer that shares `alive`, and records it in
    // `timers`. The lambdas capture locals by reference, which outlive the form because the form
    // is deleted before the test returns.
    QPointer<TFormFmxPhysics> form = new TFormFmxPhysics([&](Velmora::Gravity& gravity) {
        Velmora::GravityPrivate::get(gravity)->setTime(
            [&] {
                auto timer = std::make_unique<TTrackedTimer>(alive);
                timers.push_back(timer.get());
                return timer;
            },
            clock);
    });
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    form->ButtonPhysicsClick();
    // One timer interval passes, then the newest timer fires, so a real tick happens before the
    // close.
    clock.AdvanceMilliseconds(TFmxPhysicsDemo::kTimerInterval);
    QVERIFY(timers.back()->Fire());

    // WA_DeleteOnClose deletes the form later. QTRY_VERIFY spins the event loop until the QPointer
    // becomes null.
    QVERIFY(form->close());
    QTRY_VERIFY(form.isNull());
    // No tracked timer may outlive the deleted form.
    QCOMPARE(*alive, 0);
}

void TstRobustness::noTickAfterTheWindowIsGone() {
    // The program's own timer, as main() sets the window up: a tick that outlived the window
    // would touch freed widgets.
    QPointer<TFormFmxPhysics> form = new TFormFmxPhysics;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    const TControl* checkBox = ControlNamed(*form, "CheckBox1");
    const float y = checkBox->GetPositionY();
    QTest::mouseClick(form->FindComponent("ButtonPhysics"), Qt::LeftButton);
    // Waits until the check box has moved down, which shows the program's real timer is ticking.
    QTRY_VERIFY(checkBox->GetPositionY() > y);

    form->close();
    // The test has no later check. It fails through a crash, a sanitizer's abort or a warning
    // while the loop keeps running.
    QTRY_VERIFY(form.isNull());
    // Several timer periods with the event loop running.
    QTest::qWait(60);
}

void TstRobustness::closingWithTheComboListOpen() {
    QPointer<TFormFmxPhysics> form = new TFormFmxPhysics;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    auto* combo = qobject_cast<QComboBox*>(form->FindComponent("StringComboBox1"));
    combo->showPopup();
    // The combo's list must be open before the physics starts and the window closes.
    QTRY_VERIFY(combo->view()->isVisible());
    form->ButtonPhysicsClick();
    form->close();
    // This passes if the window is deleted with its popup open and no crash or warning occurs.
    QTRY_VERIFY(form.isNull());
}

QTEST_MAIN(TstRobustness)
#include "tst_robustness.moc"
