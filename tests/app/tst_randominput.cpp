// SPDX-License-Identifier: MIT
// The window under random input: seeded runs of some thousands of presses, moves and releases of
// both buttons with and without Ctrl, clicks, double clicks, keys, wheel turns, resizes from 1 x 1
// to 4000 x 3000, "Oops .....", "Ripristina", "Put back" and Ctrl+Z, with the real physics ticking
// on the manual clock. After every event each widget and body has a finite place; at the end
// "Ripristina" still deals every widget into rows. A failure, a crash or a sanitizer's abort names
// the seed and the event.
//   tst_randominput                      the seeds of the suite
//   VELMORA_SEED=N tst_randominput       one more seed, e.g. to follow up a failure
#include "FormProbes.h"
#include "THandFixture.h"
#include "TPopupCatcher.h"
#include "TRowRules.h"

#include <QPushButton>
#include <QWheelEvent>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <unistd.h>

using Velmora::TProxyControl;

namespace {
constexpr int kEvents = 5000; // per seed

// ---- naming the event that crashed -------------------------------------------------------------

char gWhere[256] = "";            // the seed and event being run, written before each event
struct sigaction gPrevious[NSIG]; // the handlers before ours (QtTest's own among them)

// A crash or a sanitizer's abort: say where, then let the earlier handler report as it does.
void OnFatalSignal(int signal) {
    const ssize_t written = write(STDERR_FILENO, gWhere, std::strlen(gWhere));
    (void)written;
    sigaction(signal, &gPrevious[signal], nullptr);
    raise(signal);
}

void NameCrashes() {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        sigaction(signal, &action, &gPrevious[signal]);
}

// ---- the user ----------------------------------------------------------------------------------

/// One random user of one window: each Next() does one thing and says what.
class TRandomUser {
public:
    TRandomUser(THandFixture& f, std::uint32_t seed) : F(f), FRandom(seed) {}

    QString Next() {
        // Started soon when stopped, stopped now and then when running: it mostly runs.
        const TFmxPhysicsDemo* demo = DemoOf(*F.Form);
        if (Uniform(0, 999) < (demo && demo->GetIsRunning() ? 5 : 50))
            return ClickToolButton("ButtonPhysics");
        const int roll = Uniform(0, 999);
        if (roll < 5)
            return ClickToolButton("ResetBtn");
        if (roll < 8)
            return ClickToolButton("PutBackBtn");
        if (roll < 10) {
            QTest::keyClick(F.Window(), Qt::Key_Z, Qt::ControlModifier);
            return "Ctrl+Z";
        }
        if (roll < 15)
            return Resize();
        if (roll < 350)
            return Move();
        if (roll < 470)
            return Press();
        if (roll < 550)
            return Release();
        if (roll < 590)
            return Click();
        if (roll < 710)
            return Key();
        if (roll < 740)
            return Wheel();
        return Ticks();
    }

    /// Lets go of every button and of Ctrl.
    void LetGo() {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (F.Buttons().testFlag(button))
                F.Mouse(QEvent::MouseButtonRelease, button, {}, FPointer);
        if (FCtrl)
            QTest::keyRelease(F.Window(), Qt::Key_Control, {});
        FCtrl = false;
    }

private:
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(FRandom);
    }

    Qt::KeyboardModifiers Modifiers() const {
        return FCtrl ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::KeyboardModifiers();
    }

    // Mostly on a widget, sometimes anywhere in the window, now and then far outside it.
    QPoint Place() {
        const int kind = Uniform(0, 9);
        const QSize size = F.Form->size();
        if (kind < 5) {
            const QList<QWidget*> widgets = F.Form->GetControls();
            const QWidget* w = widgets[Uniform(0, int(widgets.size()) - 1)];
            return F.CentreOf(w->objectName()) + QPoint(Uniform(-8, 8), Uniform(-8, 8));
        }
        if (kind < 9)
            return QPoint(Uniform(0, std::max(0, size.width() - 1)),
                          Uniform(0, std::max(0, size.height() - 1)));
        return QPoint(Uniform(-500, size.width() + 500), Uniform(-500, size.height() + 500));
    }

    Qt::MouseButton Button() {
        switch (Uniform(0, 4)) {
        case 0:
        case 1:
            return Qt::LeftButton;
        case 2:
        case 3:
            return Qt::RightButton;
        default:
            return Qt::MiddleButton;
        }
    }

    QString Move() {
        // Small steps, as a hand drags (always, while a button is down), or a jump.
        FPointer = F.Buttons() || Uniform(0, 2) > 0
                       ? FPointer + QPoint(Uniform(-25, 25), Uniform(-25, 25))
                       : Place();
        F.Mouse(QEvent::MouseMove, Qt::NoButton, Modifiers(), FPointer, Uniform(1, 30));
        return QString("move to (%1, %2)").arg(FPointer.x()).arg(FPointer.y());
    }

    QString Press() {
        const Qt::MouseButton button = Button();
        if (F.Buttons().testFlag(button))
            return Release(button);
        FPointer = Uniform(0, 3) > 0 ? Place() : FPointer;
        // Now and then quickly after the previous event: a double click.
        F.Mouse(QEvent::MouseButtonPress, button, Modifiers(), FPointer,
                Uniform(0, 4) == 0 ? 50 : 1000);
        return QString("press %1%2 at (%3, %4)")
            .arg(FCtrl ? "Ctrl+" : "")
            .arg(int(button))
            .arg(FPointer.x())
            .arg(FPointer.y());
    }

    QString Release(Qt::MouseButton button = Qt::NoButton) {
        if (button == Qt::NoButton)
            button = Button();
        F.Mouse(QEvent::MouseButtonRelease, button, Modifiers(), FPointer, Uniform(1, 300));
        return QString("release %1").arg(int(button));
    }

    QString Click() {
        const Qt::MouseButton button = Button();
        if (F.Buttons().testFlag(button))
            return Release(button);
        return Press() + ", " + Release(button);
    }

    QString Key() {
        if (Uniform(0, 2) == 0) {
            FCtrl = !FCtrl;
            if (FCtrl)
                QTest::keyPress(F.Window(), Qt::Key_Control, Qt::ControlModifier);
            else
                QTest::keyRelease(F.Window(), Qt::Key_Control, {});
            return FCtrl ? "Ctrl down" : "Ctrl up";
        }
        static const Qt::Key keys[] = {Qt::Key_Space,   Qt::Key_Return, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_A,
                                       Qt::Key_Left,    Qt::Key_Down,   Qt::Key_PageUp,
                                       Qt::Key_Menu,    Qt::Key_Delete, Qt::Key_Z};
        const Qt::Key key = keys[Uniform(0, int(std::size(keys)) - 1)];
        QTest::keyClick(F.Window(), key, Modifiers());
        return QString("key %1").arg(int(key), 0, 16);
    }

    QString Wheel() {
        const QPoint at = Place();
        const int delta = Uniform(-2, 2) * 120;
        QWheelEvent wheel(at, F.Window()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                          F.Buttons(), Modifiers(), Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(F.Window(), &wheel);
        return QString("wheel %1 at (%2, %3)").arg(delta).arg(at.x()).arg(at.y());
    }

    QString Resize() {
        // Half of them back to an everyday size; the others spread evenly over their
        // magnitudes, from 1 to 4000 by 3000.
        const auto size = [this](int largest) {
            return int(std::lround(std::pow(largest, Uniform(0, 1000) / 1000.0)));
        };
        const QSize to = Uniform(0, 1) == 0 ? QSize(Uniform(400, 1600), Uniform(300, 1200))
                                            : QSize(size(4000), size(3000));
        F.Form->resize(to);
        QCoreApplication::processEvents();
        return QString("resize to %1 x %2").arg(to.width()).arg(to.height());
    }

    QString ClickToolButton(const char* name) {
        qobject_cast<QPushButton*>(F.Form->FindComponent(name))->click();
        return name;
    }

    QString Ticks() {
        const int ticks = Uniform(1, 4);
        for (int i = 0; i < ticks; ++i)
            F.Tick(Uniform(0, 3) == 0 ? Uniform(0, 200) : 15);
        QCoreApplication::processEvents();
        return QString("%1 ticks").arg(ticks);
    }

    THandFixture& F;
    std::mt19937 FRandom;
    QPoint FPointer;
    bool FCtrl = false;
};

// Empty if every widget and every body has a finite place and angle, else which has not.
QString NonFinite(const TFormFmxPhysics& form) {
    for (const TControl* c : ControlsOf(form)) {
        if (!c)
            continue; // in its place, for a moment, between landing and the next world
        const QGraphicsProxyWidget& proxy = static_cast<const TProxyControl*>(c)->Proxy();
        if (!std::isfinite(c->GetPositionX()) || !std::isfinite(c->GetPositionY()) ||
            !std::isfinite(c->GetRotationAngle()) || !std::isfinite(proxy.x()) ||
            !std::isfinite(proxy.y()))
            return "widget " + proxy.objectName();
    }
    if (!DemoOf(form))
        return {}; // flying home
    const b2World& world = DemoOf(form)->GetSimulation().World();
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (!b->GetPosition().IsValid() || !std::isfinite(b->GetAngle()) ||
            !b->GetLinearVelocity().IsValid())
            return "a body";
    return {};
}
} // namespace

class TstRandomInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { NameCrashes(); }
    void init() { FailOnAnyWarning(); }

    void randomInput_data();
    void randomInput();
};

void TstRandomInput::randomInput_data() {
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u})
        QTest::addRow("seed %u", seed) << seed;
    if (const QByteArray extra = qgetenv("VELMORA_SEED"); !extra.isEmpty())
        QTest::addRow("seed %s", extra.constData()) << std::uint32_t(extra.toULong());
}

void TstRandomInput::randomInput() {
    QFETCH(std::uint32_t, seed);
    THandFixture f;
    QVERIFY(f.ShowAndStart());
    TPopupCatcher popups; // also closes what opens inside a menu's own event loop
    TRandomUser user(f, seed);
    // Events after which a widget was held, the world running, the widgets flying home.
    int held = 0, running = 0, putBack = 0;
    for (int i = 0; i < kEvents; ++i) {
        std::snprintf(gWhere, sizeof gWhere, "\ntst_randominput: crashed at seed %u, event %d\n",
                      seed, i);
        popups.Catch();
        const QString what = user.Next();
        const TFmxPhysicsDemo* demo = DemoOf(*f.Form);
        held += demo && demo->IsGrabbing();
        running += demo && demo->GetIsRunning();
        putBack += f.Form->GetGravity()->state() == Velmora::Gravity::Returning;
        const QString problem = NonFinite(*f.Form);
        QVERIFY2(problem.isEmpty(), qPrintable(QString("seed %1, event %2 (%3): %4 not finite")
                                                   .arg(seed)
                                                   .arg(i)
                                                   .arg(what, problem)));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QString("seed %1, event %2 (%3)").arg(seed).arg(i).arg(what)));
    }
    qInfo("seed %u: %d events, %d of them while running, %d while holding a widget, %d while "
          "flying home; %zu timers",
          seed, kEvents, running, held, putBack, f.DemosBuilt());
    // Home, or not, the window is whole: it flies home and works on.
    f.Form->GetGravity()->putBack();
    for (int i = 0; i < 40 && f.Form->GetGravity()->state() == Velmora::Gravity::Returning; ++i)
        f.Tick();
    QCoreApplication::processEvents();
    QCOMPARE(f.Form->GetGravity()->state(), Velmora::Gravity::Frozen);
    QVERIFY(!f.Form->GetGravity()->isDisplaced());
    std::snprintf(gWhere, sizeof gWhere, "\ntst_randominput: crashed at seed %u, after the run\n",
                  seed);
    popups.Catch();
    user.LetGo();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    f.Form->resize(800, 600);
    qobject_cast<QPushButton*>(f.Form->FindComponent("ResetBtn"))->click();
    VerifyRows(DealtOrder(*f.Form), 800.0f);
    gWhere[0] = '\0';
}

QTEST_MAIN(TstRandomInput)
#include "tst_randominput.moc"
