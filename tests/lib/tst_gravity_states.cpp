// SPDX-License-Identifier: MIT
// What each operation does from each state, the signals it gives, the time a world steps by, the
// rows a deal makes, the flight home's length, the widgets chosen to fall and their bodies, and
// what the public calls warn about and refuse.
#include "BodyProbes.h"
#include "ContainerForms.h"
#include "FailOnAnyWarning.h"
#include "NoWindowLeft.h"
#include "TGravityRig.h"
#include "TLooseWidget.h"
#include "TProxyControl.h"
#include "uFmxPhysicsDemo.h"

#include <QtTest>

using Velmora::TProxyControl;

using Velmora::Gravity;

namespace {
// Returns false when the window is never exposed, so each caller's QVERIFY stops the test before a
// Gravity is built on an unmapped window.
bool Show(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

using TOperation = void (Gravity::*)();

// The warning for a widget given to `call` that is not the container's child.
QRegularExpression NotAChild(const char* call) {
    // Anchored at both ends, with `.*` standing for however the rejected widget (or null) is
    // printed.
    return QRegularExpression(QStringLiteral("^Velmora::Gravity::%1: .* is not a child of the "
                                             "container; ignored$")
                                  .arg(QLatin1String(call)));
}

// Brings a fresh Gravity into `state`.
void Reach(TGravityRig& rig, Gravity::State state) {
    // A fresh rig is already in place, so nothing needs calling.
    if (state == Gravity::InPlace)
        return;
    // Every other state begins with 0.3 s of fall, so the widgets are loose and a world exists.
    rig.Gravity->start();
    rig.RunFor(0.3);
    if (state == Gravity::Frozen)
        rig.Gravity->freeze();
    if (state == Gravity::Returning) {
        rig.Gravity->putBack();
        // One tick after putBack() so the flight home has actually begun, not just been requested.
        rig.Tick();
    }
}
} // namespace

// Lets a pointer to a Gravity member function be stored in a QTest data column and fetched again
// with QFETCH.
Q_DECLARE_METATYPE(TOperation)

class TstGravityStates : public QObject {
    Q_OBJECT
private slots:
    // Any warning a test does not announce first with QTest::ignoreMessage fails it.
    void init() { FailOnAnyWarning(); }
    void cleanup() { VerifyNoWindowLeft(); }
    void operations_data();
    void operations();
    void runningTimeStandsStillWhileFrozen();
    void wallClockTimeCountsEverySecond();
    void flightTakesFourTenthsOfASecond();
    void dealsRowsBelowWhatStaysAtTheTop();
    void chosenWidgetsInBodyOrderWithTheirBodySizes();
    void bodySizeTakesEffectWithTheNextWorld_data();
    void bodySizeTakesEffectWithTheNextWorld();
    void strangersAreWarnedAboutAndIgnored_data();
    void strangersAreWarnedAboutAndIgnored();
    void withoutAContainerNothingHappens();
    void nothingToFallIsWarnedAbout_data();
    void nothingToFallIsWarnedAbout();
    void rebuildStandsBodiesUprightWhereTheWidgetsAre();
    void displacedFollowsTheWidgets();
    void grabAndJoltSwitches();
};

// Each row gives a starting state, one operation, the state expected afterwards, and how many
// started() and frozen() signals that operation must emit.
void TstGravityStates::operations_data() {
    QTest::addColumn<Gravity::State>("from");
    QTest::addColumn<TOperation>("operation");
    QTest::addColumn<Gravity::State>("to");
    QTest::addColumn<int>("started");
    QTest::addColumn<int>("frozen");
    const auto row = [](const char* name, Gravity::State from, TOperation op, Gravity::State to,
                        int started, int frozen) {
        QTest::newRow(name) << from << op << to << started << frozen;
    };
    row("in place, start", Gravity::InPlace, &Gravity::start, Gravity::Falling, 1, 0);
    row("in place, freeze", Gravity::InPlace, &Gravity::freeze, Gravity::InPlace, 0, 0);
    row("in place, resume", Gravity::InPlace, &Gravity::resume, Gravity::InPlace, 0, 0);
    row("in place, toggle", Gravity::InPlace, &Gravity::toggle, Gravity::Falling, 1, 0);
    row("in place, put back", Gravity::InPlace, &Gravity::putBack, Gravity::InPlace, 0, 0);
    // deal() from in place lands straight in Frozen and emits neither started() nor frozen(); only
    // stateChanged fires.
    row("in place, deal", Gravity::InPlace, &Gravity::deal, Gravity::Frozen, 0, 0);
    row("in place, rebuild", Gravity::InPlace, &Gravity::rebuild, Gravity::Frozen, 0, 0);
    row("falling, start", Gravity::Falling, &Gravity::start, Gravity::Falling, 0, 0);
    row("falling, freeze", Gravity::Falling, &Gravity::freeze, Gravity::Frozen, 0, 1);
    row("falling, toggle", Gravity::Falling, &Gravity::toggle, Gravity::Frozen, 0, 1);
    // Putting back from a fall emits frozen() once, because the running world stops, while the
    // same call from Frozen (below) emits nothing.
    row("falling, put back", Gravity::Falling, &Gravity::putBack, Gravity::Returning, 0, 1);
    row("falling, deal", Gravity::Falling, &Gravity::deal, Gravity::Frozen, 0, 1);
    row("falling, rebuild", Gravity::Falling, &Gravity::rebuild, Gravity::Frozen, 0, 1);
    row("frozen, resume", Gravity::Frozen, &Gravity::resume, Gravity::Falling, 1, 0);
    row("frozen, toggle", Gravity::Frozen, &Gravity::toggle, Gravity::Falling, 1, 0);
    row("frozen, freeze", Gravity::Frozen, &Gravity::freeze, Gravity::Frozen, 0, 0);
    row("frozen, put back", Gravity::Frozen, &Gravity::putBack, Gravity::Returning, 0, 0);
    // start() during the flight home begins a new fall and emits started().
    row("returning, start", Gravity::Returning, &Gravity::start, Gravity::Falling, 1, 0);
    row("returning, resume", Gravity::Returning, &Gravity::resume, Gravity::Returning, 0, 0);
    row("returning, put back", Gravity::Returning, &Gravity::putBack, Gravity::Returning, 0, 0);
    row("returning, deal", Gravity::Returning, &Gravity::deal, Gravity::Frozen, 0, 0);
    row("returning, rebuild", Gravity::Returning, &Gravity::rebuild, Gravity::Frozen, 0, 0);
}

// Besides the state and the two signals, checks that stateChanged fires once exactly when the
// state differs, and that being loose, having a world and the world running all agree with the new
// state.
void TstGravityStates::operations() {
    QFETCH(Gravity::State, from);
    QFETCH(TOperation, operation);
    QFETCH(Gravity::State, to);
    QFETCH(int, started);
    QFETCH(int, frozen);
    TContainerForm form = NestedBoxes();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    Reach(rig, from);
    QCOMPARE(rig.Gravity->state(), from);
    QSignalSpy startedSpy(rig.Gravity, &Gravity::started);
    QSignalSpy frozenSpy(rig.Gravity, &Gravity::frozen);
    QSignalSpy stateSpy(rig.Gravity, &Gravity::stateChanged);
    (rig.Gravity->*operation)();
    QCOMPARE(rig.Gravity->state(), to);
    QCOMPARE(startedSpy.count(), started);
    QCOMPARE(frozenSpy.count(), frozen);
    QCOMPARE(stateSpy.count(), from == to ? 0 : 1);
    QCOMPARE(rig.Gravity->isLoose(), to != Gravity::InPlace);
    // A world exists exactly while loose and not on the way home.
    QCOMPARE(rig.Private().demo() != nullptr, to == Gravity::Falling || to == Gravity::Frozen);
    // The world runs only while falling; in Frozen it exists but is stopped.
    if (rig.Private().demo())
        QCOMPARE(rig.Private().demo()->GetIsRunning(), to == Gravity::Falling);
}

// Running time counts only from start() and pauses while frozen. A speed of 0.15 after one 15 ms
// step from rest implies an acceleration of 10 per second squared. Neither the 5 s before start()
// nor the 5 s spent frozen adds to it, so the second tick gives exactly 0.3.
void TstGravityStates::runningTimeStandsStillWhileFrozen() {
    TContainerForm form = NestedBoxes();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    QWidget* w = rig.Gravity->widgets().first();
    rig.Clock.AdvanceSeconds(5.0); // built long ago, started only now
    rig.Gravity->start();
    QVERIFY(rig.Tick());
    const b2Body* body = BodyOf(*rig.Private().looseOf(w)->control());
    QCOMPARE(body->GetLinearVelocity().y, -0.15f); // one step of 15 ms from rest
    rig.Gravity->freeze();
    rig.Clock.AdvanceSeconds(5.0);
    rig.Gravity->resume();
    QVERIFY(rig.Tick());
    QCOMPARE(body->GetLinearVelocity().y, -0.3f);
}

// Wall-clock time counts from when the world was built, here by rebuild(), frozen or not, so the
// first step after start() spans 3 s plus the 15 ms tick. Unclamped, the speed would reach 10 ×
// 3.015 = 30.15. The per-step cap instead gives about 0.6633.
void TstGravityStates::wallClockTimeCountsEverySecond() {
    TContainerForm form = NestedBoxes();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    rig.Gravity->setTimeMode(Gravity::WallClockTime);
    QWidget* w = rig.Gravity->widgets().first();
    rig.Gravity->rebuild(); // the world is built now...
    rig.Clock.AdvanceSeconds(3.0);
    rig.Gravity->start(); // ...and its first step covers the 3 s since
    QVERIFY(rig.Tick());
    const b2Body* body = BodyOf(*rig.Private().looseOf(w)->control());
    // The engine's most per step, 2 m, over the 3.015 s.
    QCOMPARE(body->GetLinearVelocity().y, -2.0f / 3.015f);
}

// 26 ticks reach only 390 ms, short of 0.4 s; the 27th, at 405 ms, is the first to reach it.
// putBackFinished must fire exactly once, and nothing may still be displaced.
void TstGravityStates::flightTakesFourTenthsOfASecond() {
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(1.0));
    QSignalSpy finished(rig.Gravity, &Gravity::putBackFinished);
    rig.Gravity->putBack();
    // 0.4 s at 15 ms a tick: the 27th tick lands.
    QCOMPARE(rig.FlyHome(), 27);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!rig.Gravity->isDisplaced());
}

// The top band is taken out of the chosen widgets, so deal() lays out only the rest and leaves the
// band untouched. The checks expect every dealt control to be upright and within x 10 to 300. The
// highest row sits at y 50, ten below the band's bottom edge at 40.
void TstGravityStates::dealsRowsBelowWhatStaysAtTheTop() {
    TContainerForm form = NoLayoutWithAHiddenChild();
    auto* bar = new QFrame(form.Container);
    bar->setGeometry(0, 0, 300, 40); // a band along the top, which does not fall
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    QWidgetList falling = rig.Gravity->widgets();
    falling.removeAll(bar);
    rig.Gravity->setWidgets(falling);
    rig.Gravity->deal();
    QCOMPARE(rig.Gravity->state(), Gravity::Frozen);
    float top = 1e9f;
    for (QWidget* w : rig.Gravity->widgets()) {
        const TProxyControl* c = rig.Private().looseOf(w)->control();
        top = std::min(top, c->GetPositionY());
        QCOMPARE(c->GetRotationAngle(), 0.0f);
        QVERIFY(c->GetPositionX() >= 10);
        QVERIFY(c->GetPositionX() + c->GetWidth() <= 300);
    }
    QCOMPARE(top, 50.0f);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->geometry(), QRect(0, 0, 300, 40));
}

void TstGravityStates::chosenWidgetsInBodyOrderWithTheirBodySizes() {
    TContainerForm form = NoLayoutWithAHiddenChild();
    QVERIFY(Show(*form.Window));
    auto* check = form.Window->findChild<QCheckBox*>();
    auto* button = form.Window->findChild<QPushButton*>();
    auto* hidden = form.Window->findChild<QLineEdit*>("hidden");
    auto* stranger = new QLabel("not a child");
    TGravityRig rig(*form.Container);
    QTest::ignoreMessage(QtWarningMsg, NotAChild("setWidgets"));
    rig.Gravity->setWidgets({check, hidden, stranger, button});
    rig.Gravity->setBodySize(check, QSizeF(99.5, 21.25));
    // The hidden one and the stranger stay; the label was not chosen.
    QCOMPARE(rig.Gravity->widgets(), (QWidgetList{check, button}));
    rig.Gravity->start();
    const auto& controls = rig.Private().demo()->GetControls();
    QCOMPARE(controls.size(), std::size_t(2));
    QCOMPARE(controls[0], rig.Private().looseOf(check)->control());
    QCOMPARE(controls[0]->GetWidth(), 99.5f);
    QCOMPARE(HalfExtents(*BodyOf(*controls[0])), b2Vec2(4.975f, 1.0625f));
    QCOMPARE(controls[1], rig.Private().looseOf(button)->control());
    QCOMPARE(HalfExtents(*BodyOf(*controls[1])), b2Vec2(4.5f, 1.4f));
    QVERIFY(hidden->isHidden());
    // The stranger was created without a parent, so nothing else deletes it.
    delete stranger;
}

// A body size set while loose is only read when a new world is built. rebuild(), deal(), and
// start() from the flight home, which has no world, all build one. resume() reuses the existing
// world, so the check box keeps its own 100 × 22. An empty QSizeF clears an earlier setting back
// to the widget's own size.
void TstGravityStates::bodySizeTakesEffectWithTheNextWorld_data() {
    QTest::addColumn<QSizeF>("before"); // set before the fall
    QTest::addColumn<Gravity::State>("from");
    QTest::addColumn<QSizeF>("meanwhile"); // set while loose, in `from`
    QTest::addColumn<TOperation>("operation");
    QTest::addColumn<QSizeF>("size"); // the body's and the control's afterwards
    const QSizeF own(100, 22);
    const QSizeF set(60, 30);
    QTest::newRow("falling, rebuild")
        << QSizeF() << Gravity::Falling << set << TOperation(&Gravity::rebuild) << set;
    QTest::newRow("frozen, deal") << QSizeF() << Gravity::Frozen << set
                                  << TOperation(&Gravity::deal) << set;
    QTest::newRow("on the way home, start")
        << QSizeF() << Gravity::Returning << set << TOperation(&Gravity::start) << set;
    QTest::newRow("frozen, resume builds no world")
        << QSizeF() << Gravity::Frozen << set << TOperation(&Gravity::resume) << own;
    QTest::newRow("falling, an empty size goes back to its own")
        << set << Gravity::Falling << QSizeF() << TOperation(&Gravity::rebuild) << own;
}

// After the operation the control, its proxy and its body must all agree on one size.
void TstGravityStates::bodySizeTakesEffectWithTheNextWorld() {
    QFETCH(QSizeF, before);
    QFETCH(Gravity::State, from);
    QFETCH(QSizeF, meanwhile);
    QFETCH(TOperation, operation);
    QFETCH(QSizeF, size);
    TContainerForm form = NoLayoutWithAHiddenChild();
    QVERIFY(Show(*form.Window));
    auto* check = form.Window->findChild<QCheckBox*>();
    TGravityRig rig(*form.Container);
    rig.Gravity->setBodySize(check, before);
    Reach(rig, from);
    rig.Gravity->setBodySize(check, meanwhile); // loose, and still the container's
    (rig.Gravity->*operation)();
    // Every row's operation must leave a world to inspect.
    QVERIFY(rig.Private().demo());
    const TProxyControl* c = rig.Private().looseOf(check)->control();
    QCOMPARE(QSizeF(c->GetWidth(), c->GetHeight()), size);
    QCOMPARE(c->Proxy().size(), size);
    const b2Vec2 halfExtents = HalfExtents(*BodyOf(*c));
    // For the 60 × 30 rows this expects half extents of 3 × 1.5.
    QVERIFY(qAbs(halfExtents.x - size.width() / 20) < 1e-6);
    QVERIFY(qAbs(halfExtents.y - size.height() / 20) < 1e-6);
}

// Six rows: each of setWidgets() and setBodySize() meets a parentless widget, a grandchild of the
// container, and null. The rows are named like "setBodySize, null".
void TstGravityStates::strangersAreWarnedAboutAndIgnored_data() {
    QTest::addColumn<bool>("bodySize"); // setBodySize(), else setWidgets()
    QTest::addColumn<QString>("who");
    for (const bool bodySize : {false, true}) {
        const char* call = bodySize ? "setBodySize" : "setWidgets";
        for (const char* who : {"a widget of no window", "a widget inside a child", "null"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(call, who)))
                << bodySize << QString::fromLatin1(who);
    }
}

// The radio button sits inside the group box, so it is a grandchild of the container and is
// rejected like a widget from no window; null stays null. Choosing only the OK button first means
// any leak of the stranger would show up as a second widget or control, even after 0.2 s of fall.
void TstGravityStates::strangersAreWarnedAboutAndIgnored() {
    QFETCH(bool, bodySize);
    QFETCH(QString, who);
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    auto* ok = form.Window->findChild<QPushButton*>("ok");
    QLabel stranger("not a child");
    QWidget* widget = nullptr;
    if (who == "a widget of no window")
        widget = &stranger;
    else if (who == "a widget inside a child")
        widget = form.Window->findChild<QGroupBox*>()->findChild<QRadioButton*>();
    QVERIFY(widget || who == "null");
    TGravityRig rig(*form.Container);
    rig.Gravity->setWidgets({ok});
    QTest::ignoreMessage(QtWarningMsg, NotAChild(bodySize ? "setBodySize" : "setWidgets"));
    if (bodySize)
        rig.Gravity->setBodySize(widget, QSizeF(50, 50));
    else
        rig.Gravity->setWidgets({ok, widget});
    QCOMPARE(rig.Gravity->widgets(), QWidgetList{ok});
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.2));
    QCOMPARE(rig.Gravity->widgets(), QWidgetList{ok});
    QCOMPARE(rig.Private().demo()->GetControls().size(), std::size_t(1));
}

// With no container, the constructor warns once and every one of the seven operations is a silent
// no-op: no state change, no signal. Any widget given to setWidgets() or setBodySize() is then
// reported as not a child.
void TstGravityStates::withoutAContainerNothingHappens() {
    QTest::ignoreMessage(
        QtWarningMsg, "Velmora::Gravity::Gravity: no container given; this Gravity does nothing");
    Gravity gravity(nullptr);
    QSignalSpy states(&gravity, &Gravity::stateChanged);
    for (const TOperation operation :
         {&Gravity::start, &Gravity::freeze, &Gravity::resume, &Gravity::toggle, &Gravity::deal,
          &Gravity::rebuild, &Gravity::putBack})
        (gravity.*operation)();
    QCOMPARE(gravity.state(), Gravity::InPlace);
    QCOMPARE(states.count(), 0);
    QVERIFY(!gravity.container());
    QVERIFY(gravity.widgets().isEmpty());
    QLabel label("no container has it");
    QTest::ignoreMessage(QtWarningMsg, NotAChild("setWidgets"));
    gravity.setWidgets({&label});
    QTest::ignoreMessage(QtWarningMsg, NotAChild("setBodySize"));
    gravity.setBodySize(&label, QSizeF(10, 10));
    gravity.start();
    QCOMPARE(gravity.state(), Gravity::InPlace);
    QVERIFY(gravity.widgets().isEmpty());
}

// The second column is the tail of the expected warning as a regular expression, so the
// parentheses of setWidgets() are escaped.
void TstGravityStates::nothingToFallIsWarnedAbout_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("why");
    QTest::newRow("no children") << "empty"
                                 << "it has no child widgets$";
    QTest::newRow("only hidden children") << "hidden"
                                          << "it shows none of its child widgets$";
    QTest::newRow("a scroll area without contents")
        << "scroll area"
        << "the QWidget 'qt_scrollarea_viewport' that fills it has no child widgets$";
    QTest::newRow("chosen widgets all hidden")
        << "chosen hidden"
        << "none of the widgets given to setWidgets\\(\\) is shown in it$";
}

// start(), deal() and rebuild() with nothing to fall say so once, name the container and why,
// and change nothing: no state, no signal.
void TstGravityStates::nothingToFallIsWarnedAbout() {
    // Builds a window of the wanted shape to serve as the container itself. It is a scroll area
    // with nothing in its viewport, or a plain widget that is empty or has one hidden label. For
    // "chosen hidden" that label is also chosen explicitly.
    QFETCH(QString, shape);
    QFETCH(QString, why);
    std::unique_ptr<QWidget> window;
    if (shape == "scroll area") {
        auto area = std::make_unique<QScrollArea>();
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        window = std::move(area);
    } else {
        window = std::make_unique<QWidget>();
        if (shape != "empty")
            (new QLabel("hidden", window.get()))->hide();
    }
    window->setObjectName("the_container");
    window->resize(200, 150);
    QVERIFY(Show(*window));
    TGravityRig rig(*window);
    if (shape == "chosen hidden")
        rig.Gravity->setWidgets({window->findChild<QLabel*>()});
    QSignalSpy states(rig.Gravity, &Gravity::stateChanged);
    // Calls by name through the meta-object, so start, deal and rebuild must be invokable that
    // way. Each call is expected to warn again rather than only the first.
    for (const char* call : {"start", "deal", "rebuild"}) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QString("^Velmora::Gravity::%1: nothing falls from "
                                       "Q\\w+\\(0x[0-9a-f]+, name=\"the_container\"\\): "
                                       "%2")
                                   .arg(QLatin1String(call), why)));
        QMetaObject::invokeMethod(rig.Gravity, call);
        QCOMPARE(rig.Gravity->state(), Gravity::InPlace);
    }
    QCOMPARE(states.count(), 0);
}

// After 1.5 s of fall, rebuild() puts every body at rest, unrotated, under its widget. Body x is
// in units of 10 px measured from the container's horizontal centre; in a 400-wide container a
// widget centred at 250 px gets body x 5.0.
void TstGravityStates::rebuildStandsBodiesUprightWhereTheWidgetsAre() {
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(1.5));
    rig.Gravity->rebuild();
    for (QWidget* w : rig.Gravity->widgets()) {
        const TProxyControl* c = rig.Private().looseOf(w)->control();
        const b2Body* body = BodyOf(*c);
        QCOMPARE(body->GetAngle(), 0.0f);
        QCOMPARE(body->GetLinearVelocity(), b2Vec2(0, 0));
        const double cx = c->GetPositionX() + c->GetWidth() / 2.0;
        QVERIFY(std::abs(body->GetPosition().x * 10 + form.Container->width() / 2.0 - cx) < 1e-3);
    }
}

// rebuild() alone leaves the bodies where the widgets are, so nothing is displaced yet. One tick
// of fall flips displaced to true and signals it once; landing back home flips it to false with a
// second signal.
void TstGravityStates::displacedFollowsTheWidgets() {
    TContainerForm form = FormLayout();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    QSignalSpy displaced(rig.Gravity, &Gravity::displacedChanged);
    rig.Gravity->rebuild();
    QVERIFY(!rig.Gravity->isDisplaced());
    rig.Gravity->start();
    QVERIFY(rig.Tick());
    QVERIFY(rig.Gravity->isDisplaced());
    QCOMPARE(displaced.count(), 1);
    QCOMPARE(displaced.last().first().toBool(), true);
    rig.Gravity->putBack();
    rig.FlyHome();
    QVERIFY(!rig.Gravity->isDisplaced());
    QCOMPARE(displaced.count(), 2);
    QCOMPARE(displaced.last().first().toBool(), false);
}

// Both switches start on, and repeating setGrabEnabled(false) emits no second signal. Jolt is
// switched off too but not checked further here.
void TstGravityStates::grabAndJoltSwitches() {
    TContainerForm form = FormLayout();
    QVERIFY(Show(*form.Window));
    QWidget* edit = form.Window->findChild<QLineEdit*>();
    TGravityRig rig(*form.Container);
    QSignalSpy grab(rig.Gravity, &Gravity::grabEnabledChanged);
    QVERIFY(rig.Gravity->isGrabEnabled());
    QVERIFY(rig.Gravity->isJoltEnabled());
    rig.Gravity->setGrabEnabled(false);
    rig.Gravity->setJoltEnabled(false);
    rig.Gravity->setGrabEnabled(false);
    QCOMPARE(grab.count(), 1);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.5));
    // No hand on the view: a right-drag on a loose widget moves nothing.
    TProxyControl* c = rig.Private().looseOf(edit)->control();
    QGraphicsView* view = form.Container->findChild<QGraphicsView*>("velmora_stage");
    QVERIFY(view);
    // Maps the centre of the check box's proxy into view coordinates so the drag starts on the
    // loose widget itself.
    const QPoint at = view->mapFromScene(c->Proxy().mapToScene(c->Proxy().boundingRect().center()));
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(0, -60));
    QVERIFY(!rig.Private().demo()->IsGrabbing());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at + QPoint(0, -60));
    // Switching grab back on while falling takes effect at once, with no new world, so the same
    // drag now grabs.
    rig.Gravity->setGrabEnabled(true);
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(0, -60));
    QVERIFY(rig.Private().demo()->IsGrabbing());
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at + QPoint(0, -60));
}

QTEST_MAIN(TstGravityStates)
#include "tst_gravity_states.moc"
