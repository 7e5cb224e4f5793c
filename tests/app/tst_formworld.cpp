// SPDX-License-Identifier: MIT
// The worlds the window builds: at start, on show, on resize; the toggle; ticks and rotation.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "TFormFixture.h"

#include <QGraphicsScene>
#include <QPushButton>

using Velmora::TProxyControl;

namespace {
// A static body's centre and half extents, in world metres, as read back from the demo's world.
struct TWall {
    b2Vec2 centre;
    b2Vec2 half;
};

// Gathers every static body of the world with its position and half extents, in the order
// BodiesOldestFirst gives; dynamic bodies are skipped.
std::vector<TWall> Walls(const TFmxPhysicsDemo& demo) {
    std::vector<TWall> walls;
    for (const b2Body* b : BodiesOldestFirst(demo.GetSimulation().World()))
        if (b->GetType() == b2_staticBody)
            walls.push_back({b->GetPosition(), HalfExtents(*b)});
    return walls;
}

// Floor, ceiling, left and right wall of a client area, in any order.
void VerifyWalls(const TFmxPhysicsDemo& demo, float w, float h) {
    // hx and hy are half the client area in metres at 10 pixels per metre: 800 x 600 gives hx = 40
    // and hy = 30.
    const float hx = w / 20, hy = h / 20;
    // Each wall is 1 m thick and lies just outside the area. Floor and ceiling reach hx + 0.5 so
    // that they cover the corners, while the side walls span only hy. For 800 x 600 the floor is
    // centred at (0, -30.5) with half extents (40.5, 0.5).
    const std::vector<TWall> expected{{{0, -hy - 0.5f}, {hx + 0.5f, 0.5f}},
                                      {{0, hy + 0.5f}, {hx + 0.5f, 0.5f}},
                                      {{-hx - 0.5f, 0}, {0.5f, hy}},
                                      {{hx + 0.5f, 0}, {0.5f, hy}}};
    const std::vector<TWall> walls = Walls(demo);
    // The count is checked first, so an extra or missing static body fails even when all four
    // expected walls are found.
    QCOMPARE(walls.size(), expected.size());
    for (const TWall& e : expected) {
        // The match ignores order: an expected wall passes if any actual wall agrees with it
        // within 1e-4 m on all four numbers.
        const bool found = std::any_of(walls.begin(), walls.end(), [&](const TWall& wall) {
            return std::abs(wall.centre.x - e.centre.x) < 1e-4f &&
                   std::abs(wall.centre.y - e.centre.y) < 1e-4f &&
                   std::abs(wall.half.x - e.half.x) < 1e-4f &&
                   std::abs(wall.half.y - e.half.y) < 1e-4f;
        });
        // On failure the message names the centre of the wall that was not found.
        QVERIFY2(found, qPrintable(QString("wall at (%1, %2)").arg(e.centre.x).arg(e.centre.y)));
    }
}

// Every widget registered, in the window's order, with a fresh upright body where it stands.
void VerifyBodiesWhereWidgetsStand(const TFormFmxPhysics& form) {
    const TFmxPhysicsDemo& demo = *DemoOf(form);
    // The demo's list must hold the same controls as the form's, in the same order.
    QVERIFY(demo.GetControls() == ControlsOf(form));
    // There are 11 dynamic bodies, one for each name listed in controlsInFixedOrder.
    QCOMPARE(BodiesOfType(demo.GetSimulation().World(), b2_dynamicBody), 11);
    for (const TControl* c : ControlsOf(form)) {
        const b2Body* body = BodyOf(*c);
        // The expected centre comes from the widget's geometry and the form's current size, so
        // after a resize the bodies must stand where the widgets now are in the new frame.
        const b2Vec2 expected = WorldCentreOf(*c, form.width(), form.height());
        QCOMPARE(body->GetPosition().x, expected.x);
        QCOMPARE(body->GetPosition().y, expected.y);
        // A fresh body starts with angle zero and no velocity, whatever angle the widget itself is
        // drawn at.
        QCOMPARE(body->GetAngle(), 0.0f);
        QCOMPARE(body->GetLinearVelocity(), b2Vec2(0, 0));
        // The body's user data holds the control's address, which ties each body back to its
        // widget.
        QCOMPARE(UserData(*body), reinterpret_cast<std::uintptr_t>(c));
    }
}

// True once any control's rotation exceeds 1 degree either way; the tests use it to stop ticking
// as soon as something has turned.
bool SomeWidgetTurned(const TFormFmxPhysics& form) {
    for (const TControl* c : ControlsOf(form))
        if (std::abs(c->GetRotationAngle()) > 1.0f)
            return true;
    return false;
}
} // namespace

class TstFormWorld : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot.
    void init() { FailOnAnyWarning(); }

    void firstWorldAtConstruction();
    void controlsInFixedOrder();
    void showBuildsAFreshWorld();
    void firstStepCountsFromTheShownWorld();
    void restoringFromMinimisedKeepsTheRunningScene();
    void oopsTogglesAndWidgetsStay();
    void ticksMoveAndTurnWidgetsAboutTheirCentre();
    void resizeRebuildsStoppedWithWallsAtTheNewEdges();
    void sceneAtRestSchedulesNoRepaint();
    void destroyFreesTheDemo();
};

void TstFormWorld::firstWorldAtConstruction() {
    TFormFixture f;
    const TFmxPhysicsDemo* demo = DemoOf(*f.Form);
    QVERIFY(demo);
    QVERIFY(!demo->GetIsRunning());
    // The window's starting client size, which every later wall and body position is derived from.
    QCOMPARE(demo->GetScreenWidth(), 800.0);
    QCOMPARE(demo->GetScreenHeight(), 600.0);
    VerifyWalls(*demo, 800, 600);
    VerifyBodiesWhereWidgetsStand(*f.Form);

    const b2Body* checkBox = BodyOf(*ControlNamed(*f.Form, "CheckBox1"));
    // These exact values pin the check box's layout and the pixel-to-metre conversion; 5.9999995
    // is the float result as the code computes it, not a rounded 6.
    QCOMPARE(checkBox->GetPosition().x, -32.5f);
    QCOMPARE(checkBox->GetPosition().y, 21.95f);
    QCOMPARE(HalfExtents(*checkBox).x, 5.9999995f);
    QCOMPARE(HalfExtents(*checkBox).y, 0.95f);
}

void TstFormWorld::controlsInFixedOrder() {
    TFormFixture f;
    QStringList names;
    for (TControl* c : ControlsOf(*f.Form))
        names << static_cast<TProxyControl*>(c)->Proxy().objectName();
    QCOMPARE(names, (QStringList{"CheckBox1", "TextBox1", "RadioButton1", "StringComboBox1",
                                 "TrackBar6", "ScrollBar1", "ScrollBar2", "Button4", "ProgressBar1",
                                 "Panel1", "Text2"}));
    // A new list each time, in the same order.
    QVERIFY(ControlsOf(*f.Form) == ControlsOf(*f.Form));
}

void TstFormWorld::showBuildsAFreshWorld() {
    TFormFixture f;
    // The count is taken before showing, because construction has already built one world.
    const std::size_t before = f.DemosBuilt();
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    QVERIFY(f.DemosBuilt() > before);
    // Only one demo's timer is still alive after show, so each demo built earlier has been
    // destroyed.
    QCOMPARE(*f.AliveTimers, 1); // the earlier demos are gone
    QVERIFY(!DemoOf(*f.Form)->GetIsRunning());
    VerifyBodiesWhereWidgetsStand(*f.Form);
    // The 15 ms interval matches the dt used by Tick(15) in firstStepCountsFromTheShownWorld.
    QCOMPARE(f.Timer().GetInterval(), 15);
    // Every world is built after the previous demo is gone, never beside it.
    for (int alive : f.AliveWhenMade)
        QCOMPARE(alive, 0);
}

void TstFormWorld::firstStepCountsFromTheShownWorld() {
    TFormFixture f;
    // The clock moves 3 s before show, so a step that measured time from the first world would
    // give a far larger speed.
    f.Clock.AdvanceSeconds(3.0); // the window waits 3 s before it is shown
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->ButtonPhysicsClick();
    QVERIFY(f.Tick(15));
    // One 15-ms step from rest under 10 m/s^2: not the 3 s since the first world was built.
    const b2Body* body = BodyOf(*ControlNamed(*f.Form, "CheckBox1"));
    // One step under gravity from rest: -10 m/s^2 x 0.015 s = -0.15 m/s.
    QVERIFY(std::abs(body->GetLinearVelocity().y - (-0.15f)) < 1e-4f);
}

void TstFormWorld::restoringFromMinimisedKeepsTheRunningScene() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->ButtonPhysicsClick();
    for (int i = 0; i < 10; ++i)
        QVERIFY(f.Tick());
    const std::size_t demosBuilt = f.DemosBuilt();

    // processEvents after each state change lets the window handle it; restoring must not rebuild
    // the world.
    f.Form->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    f.Form->setWindowState(Qt::WindowNoState);
    f.Form->show();
    QCoreApplication::processEvents();

    QCOMPARE(f.DemosBuilt(), demosBuilt);
    // The demo that was running before minimising is still the one running.
    QVERIFY(DemoOf(*f.Form)->GetIsRunning());
    QVERIFY(f.Tick());
}

void TstFormWorld::oopsTogglesAndWidgetsStay() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    auto* oops = qobject_cast<QPushButton*>(f.Form->FindComponent("ButtonPhysics"));
    TControl* checkBox = ControlNamed(*f.Form, "CheckBox1");

    QTest::mouseClick(oops, Qt::LeftButton);
    QVERIFY(DemoOf(*f.Form)->GetIsRunning());
    for (int i = 0; i < 20; ++i)
        QVERIFY(f.Tick());
    const float y = checkBox->GetPositionY();
    // Screen y grows downward, so a larger y means the check box has dropped.
    QVERIFY(y > 71.0f); // falling

    QTest::mouseClick(oops, Qt::LeftButton);
    QVERIFY(!DemoOf(*f.Form)->GetIsRunning());
    // Tick reports false when the demo is stopped, and the widget stays put.
    QVERIFY(!f.Tick());
    QCOMPARE(checkBox->GetPositionY(), y);

    // Once more goes on from where it stood, in the same world.
    const std::size_t demosBuilt = f.DemosBuilt();
    QTest::mouseClick(oops, Qt::LeftButton);
    // Resuming reuses the existing world instead of building another.
    QCOMPARE(f.DemosBuilt(), demosBuilt);
    QVERIFY(f.Tick());
    QVERIFY(checkBox->GetPositionY() > y);
}

void TstFormWorld::ticksMoveAndTurnWidgetsAboutTheirCentre() {
    TFormFixture f;
    f.Form->ButtonPhysicsClick();
    // At most 400 ticks, stopping early as soon as a widget has turned.
    for (int i = 0; i < 400 && !SomeWidgetTurned(*f.Form); ++i)
        f.Tick();
    QVERIFY(SomeWidgetTurned(*f.Form));

    for (TControl* c : ControlsOf(*f.Form)) {
        const QGraphicsProxyWidget& proxy = static_cast<TProxyControl*>(c)->Proxy();
        // Each proxy mirrors its control's angle and x.
        QCOMPARE(static_cast<float>(proxy.rotation()), c->GetRotationAngle());
        QCOMPARE(static_cast<float>(proxy.x()), c->GetPositionX());
        // The centre stays where the unturned widget has it, whatever the angle.
        const QPointF centre(c->GetPositionX() + c->GetWidth() / 2.0,
                             c->GetPositionY() + c->GetHeight() / 2.0);
        // Rotation is about the widget's centre: the mapped centre of the bounding rect stays
        // within 0.01 px of where the unturned widget has it.
        const QPointF mapped = proxy.mapToScene(proxy.boundingRect().center());
        QVERIFY(std::abs(mapped.x() - centre.x()) < 0.01);
        QVERIFY(std::abs(mapped.y() - centre.y()) < 0.01);
    }

    // Positive angles turn clockwise on screen: at +90 degrees the top-left corner comes to the
    // top right of the centre.
    TControl* button = ControlNamed(*f.Form, "Button4");
    // Stopping first means no tick puts the button back where its body is.
    f.Form->ButtonPhysicsClick(); // stop
    button->SetPositionX(100);
    button->SetPositionY(300);
    button->SetRotationAngle(90);
    const QGraphicsProxyWidget& proxy = static_cast<TProxyControl*>(button)->Proxy();
    const QPointF corner = proxy.mapToScene(QPointF(0, 0));
    // The button is 100 x 26 px, so its centre is (150, 313). At +90 degrees clockwise the
    // corner's offset (-50, -13) from the centre becomes (+13, -50), giving the point (163, 263).
    QVERIFY(std::abs(corner.x() - (150 + 13)) < 0.01);
    QVERIFY(std::abs(corner.y() - (313 - 50)) < 0.01);
}

void TstFormWorld::resizeRebuildsStoppedWithWallsAtTheNewEdges() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->ButtonPhysicsClick();
    for (int i = 0; i < 400 && !SomeWidgetTurned(*f.Form); ++i)
        f.Tick();
    QVERIFY(SomeWidgetTurned(*f.Form));
    QVERIFY(DemoOf(*f.Form)->GetIsRunning());

    // Places and angles are recorded in ControlsOf order, which stays fixed, so index i refers to
    // the same widget after each resize.
    std::vector<QPointF> places;
    std::vector<float> angles;
    for (const TControl* c : ControlsOf(*f.Form)) {
        places.emplace_back(c->GetPositionX(), c->GetPositionY());
        angles.push_back(c->GetRotationAngle());
    }

    // Larger, then so small that most widgets stand outside the walls.
    for (const QSize size : {QSize(1000, 700), QSize(300, 200)}) {
        f.Form->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(f.Form->size(), size);
        const TFmxPhysicsDemo& demo = *DemoOf(*f.Form);
        // A resize leaves the rebuilt demo stopped and a single timer alive.
        QVERIFY(!demo.GetIsRunning());
        QCOMPARE(*f.AliveTimers, 1);
        VerifyWalls(demo, size.width(), size.height());
        VerifyBodiesWhereWidgetsStand(*f.Form);
        // Nothing moved: turned widgets keep their look over upright bodies.
        const std::vector<TControl*> controls = ControlsOf(*f.Form);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            QCOMPARE(QPointF(controls[i]->GetPositionX(), controls[i]->GetPositionY()), places[i]);
            QCOMPARE(controls[i]->GetRotationAngle(), angles[i]);
        }
    }

    // The first tick after the next start turns every widget to its body, which began upright.
    f.Clock.AdvanceSeconds(2.0);
    f.Form->ButtonPhysicsClick();
    QVERIFY(f.Tick());
    for (const TControl* c : ControlsOf(*f.Form))
        QVERIFY2(std::abs(c->GetRotationAngle()) < 20.0f,
                 qPrintable(QString::number(c->GetRotationAngle())));
}

void TstFormWorld::sceneAtRestSchedulesNoRepaint() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->ButtonPhysicsClick();
    // Ticks run until every body sleeps, at most 4000 times.
    auto anyAwake = [&] { return AwakeBodies(DemoOf(*f.Form)->GetSimulation().World()) > 0; };
    for (int i = 0; i < 4000 && anyAwake(); ++i)
        f.Tick();
    QVERIFY(!anyAwake());
    // One more tick and processEvents flush the scene changes still pending, before the counter is
    // connected.
    f.Tick();
    QCoreApplication::processEvents();

    // Ticks go on while running, but widgets that do not move cost no painting.
    int changes = 0;
    connect(ViewOf(*f.Form)->scene(), &QGraphicsScene::changed, this, [&] { ++changes; });
    for (int i = 0; i < 10; ++i) {
        QVERIFY(f.Tick());
        QCoreApplication::processEvents();
    }
    // Ten ticks while running, over sleeping bodies, must emit no scene change.
    QCOMPARE(changes, 0);
}

void TstFormWorld::destroyFreesTheDemo() {
    TFormFixture f;
    f.Form->ButtonPhysicsClick();
    QVERIFY(f.Tick());
    QCOMPARE(*f.AliveTimers, 1);
    // Destroying the form must destroy its demo's timer too.
    f.Form.reset();
    QCOMPARE(*f.AliveTimers, 0);
}

// QTEST_MAIN provides main(), which runs every private slot of TstFormWorld.
QTEST_MAIN(TstFormWorld)
#include "tst_formworld.moc"
