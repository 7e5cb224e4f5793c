// SPDX-License-Identifier: MIT
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TFakeControl.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// π/2 as a float, used as a body angle for quarter turns either way.
constexpr float kHalfPi = 1.57079632679489661923f;

// The clock, timer and demo references are bound to parts of rig. They are declared after rig so
// that rig is constructed first; reordering these members would bind them to an unbuilt rig.
class FmxPhysicsDemoTest : public ::testing::Test {
protected:
    // Oldest first, so index 0 is the first body ever created: the floor, once a screen size has
    // been added.
    std::vector<const b2Body*> Bodies() const {
        return BodiesOldestFirst(demo.GetSimulation().World());
    }

    // One timer event without moving the clock: the world steps by zero, so bodies stay put.
    void TickInPlace() {
        demo.Start();
        // ASSERT because Fire reports false while the demo is stopped, as FirstStepAfterStart
        // shows. A false result would mean no tick ran.
        ASSERT_TRUE(rig.Fire());
    }

    TDemoRig rig;
    TManualClock& clock = rig.Clock();
    TManualTimer& timer = rig.Timer();
    TFmxPhysicsDemo& demo = rig.Demo();
};

// With no AddScreenSize call the demo assumes a 640 x 480 px screen.
TEST_F(FmxPhysicsDemoTest, IsCreatedStoppedWithA15msTimerAndAnEmptyWorld) {
    EXPECT_FALSE(demo.GetIsRunning());
    EXPECT_FALSE(timer.GetEnabled());
    EXPECT_EQ(timer.GetInterval(), 15);
    EXPECT_EQ(demo.GetScreenWidth(), 640.0);
    EXPECT_EQ(demo.GetScreenHeight(), 480.0);
    EXPECT_EQ(demo.GetSimulation().World().GetBodyCount(), 0);
}

// Writing IsRunning reaches the timer only when the state changes.
struct TRunCase : TNamedCase<TRunCase> {
    bool RunningBefore;
    void (*Action)(TFmxPhysicsDemo&);
    bool RunningAfter;
    // How many times the action writes the timer's Enabled flag.
    int TimerWrites;
};

class IsRunningWrites : public FmxPhysicsDemoTest,
                        public ::testing::WithParamInterface<TRunCase> {};

TEST_P(IsRunningWrites, TouchTheTimerOnlyOnAChange) {
    const TRunCase& c = GetParam();
    if (c.RunningBefore)
        demo.Start();
    // Writes are counted from here, so the Start that sets up a running case is not counted.
    const int writesBefore = timer.EnabledWrites();
    c.Action(demo);
    EXPECT_EQ(demo.GetIsRunning(), c.RunningAfter);
    EXPECT_EQ(timer.GetEnabled(), c.RunningAfter);
    EXPECT_EQ(timer.EnabledWrites() - writesBefore, c.TimerWrites);
}

INSTANTIATE_TEST_SUITE_P(
    , IsRunningWrites,
    ::testing::Values(
        TRunCase{"StartStopped", false, [](TFmxPhysicsDemo& d) { d.Start(); }, true, 1},
        TRunCase{"StartRunning", true, [](TFmxPhysicsDemo& d) { d.Start(); }, true, 0},
        TRunCase{"StopRunning", true, [](TFmxPhysicsDemo& d) { d.Stop(); }, false, 1},
        TRunCase{"StopStopped", false, [](TFmxPhysicsDemo& d) { d.Stop(); }, false, 0},
        TRunCase{"SetTrueRunning", true, [](TFmxPhysicsDemo& d) { d.SetIsRunning(true); }, true, 0},
        TRunCase{"SetFalseRunning", true, [](TFmxPhysicsDemo& d) { d.SetIsRunning(false); }, false,
                 1}),
    CaseName);

// The four walls of an 800 x 600 px screen area, in creation order.
struct TWallCase : TNamedCase<TWallCase> {
    // Index into the oldest-first body list.
    int Order;
    float PosX, PosY, HalfX, HalfY; // m
};

class ScreenWalls : public FmxPhysicsDemoTest, public ::testing::WithParamInterface<TWallCase> {};

TEST_P(ScreenWalls, LieOnTheEdgesOf800x600) {
    const TWallCase& c = GetParam();
    demo.AddScreenSize(800, 600);
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    const b2Body& wall = *bodies[c.Order];
    EXPECT_EQ(wall.GetType(), b2_staticBody);
    EXPECT_EQ(wall.GetPosition().x, c.PosX);
    EXPECT_EQ(wall.GetPosition().y, c.PosY);
    EXPECT_EQ(wall.GetAngle(), 0.0f);
    EXPECT_EQ(HalfExtents(wall).x, c.HalfX);
    EXPECT_EQ(HalfExtents(wall).y, c.HalfY);
}

// The values imply 10 px per metre, with the origin at the screen centre. An 800 x 600 px area
// spans ±40 x ±30 m, and each wall is 1 m thick just outside an edge: the floor's centre is at -30
// - 0.5. The floor and ceiling are 81 m long so they cover the corners.
INSTANTIATE_TEST_SUITE_P(, ScreenWalls,
                         ::testing::Values(TWallCase{"Floor", 0, 0, -30.5f, 40.5f, 0.5f},
                                           TWallCase{"Ceiling", 1, 0, 30.5f, 40.5f, 0.5f},
                                           TWallCase{"Left", 2, -40.5f, 0, 0.5f, 30},
                                           TWallCase{"Right", 3, 40.5f, 0, 0.5f, 30}),
                         CaseName);

// Earlier walls are kept rather than replaced; only the screen size reported is the latest one.
TEST_F(FmxPhysicsDemoTest, EveryScreenSizeAddsFourMoreWalls) {
    demo.AddScreenSize(800, 600);
    demo.AddScreenSize(1024, 768);
    EXPECT_EQ(demo.GetSimulation().World().GetBodyCount(), 8);
    EXPECT_EQ(demo.GetScreenWidth(), 1024.0);
    EXPECT_EQ(demo.GetScreenHeight(), 768.0);
}

// Where a widget's body starts. A screen size of 0 means AddScreenSize was never called.
struct TPlaceCase : TNamedCase<TPlaceCase> {
    double ScreenWidth, ScreenHeight; // px
    float X, Y, Width, Height;        // px
    float RotationDeg;                // the widget's look before it is registered
    float PosX, PosY, HalfX, HalfY;   // m
};

class WidgetToBody : public FmxPhysicsDemoTest, public ::testing::WithParamInterface<TPlaceCase> {};

// The body is created upright whatever the widget's rotation. Its user data holds the widget's
// address, and it has density 1, friction 0.7 and restitution 0.5.
TEST_P(WidgetToBody, StartsUprightWhereTheWidgetStands) {
    const TPlaceCase& c = GetParam();
    if (c.ScreenWidth > 0)
        demo.AddScreenSize(c.ScreenWidth, c.ScreenHeight);
    TFakeControl ctrl(c.X, c.Y, c.Width, c.Height);
    ctrl.SetRotationAngle(c.RotationDeg);
    demo.AddControl(&ctrl);

    const b2Body& body = *Bodies().back();
    EXPECT_EQ(BodyOf(ctrl), &body);
    EXPECT_EQ(UserData(body), reinterpret_cast<std::uintptr_t>(&ctrl));
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_EQ(body.GetPosition().x, c.PosX);
    EXPECT_EQ(body.GetPosition().y, c.PosY);
    EXPECT_EQ(HalfExtents(body).x, c.HalfX);
    EXPECT_EQ(HalfExtents(body).y, c.HalfY);
    EXPECT_EQ(body.GetAngle(), 0.0f);
    const b2Fixture& fixture = *body.GetFixtureList();
    EXPECT_EQ(fixture.GetFriction(), 0.7f);
    EXPECT_EQ(fixture.GetRestitution(), 0.5f);
    EXPECT_EQ(fixture.GetDensity(), 1.0f);
}

// For Label, the widget's centre is 15 + 60 = 75 px across and 71 + 9.5 = 80.5 px down. On 800 x
// 600 that becomes (75 - 400) / 10 = -32.5 m and (300 - 80.5) / 10 = 21.95 m. On the default 640 x
// 480 it becomes -24.5 m and 15.95 m. CheckBox1's width just below 120 px gives a half extent just
// below 6 m.
INSTANTIATE_TEST_SUITE_P(
    , WidgetToBody,
    ::testing::Values(
        TPlaceCase{"Label", 800, 600, 15, 71, 120, 19, 0, -32.5f, 21.95f, 6, 0.95f},
        TPlaceCase{"CheckBox1", 800, 600, 15, 71, std::nextafter(120.0f, 0.0f), 19, 0, -32.5f,
                   21.95f, 5.9999995f, 0.95f},
        TPlaceCase{"TurnedWidget", 800, 600, 15, 71, 120, 19, 37.5f, -32.5f, 21.95f, 6, 0.95f},
        TPlaceCase{"WholeScreen", 800, 600, 0, 0, 800, 600, 0, 0, 0, 40, 30},
        TPlaceCase{"DefaultScreen", 0, 0, 15, 71, 120, 19, 0, -24.5f, 15.95f, 6, 0.95f}),
    CaseName);

// Where a tick puts a widget whose body has been placed by hand (the tick steps by zero here).
struct TFollowCase : TNamedCase<TFollowCase> {
    double ScreenWidth, ScreenHeight; // px; 0 = AddScreenSize never called
    float Width, Height;              // px
    float BodyX, BodyY, BodyAngle;    // m, rad
    float X, Y, RotationDeg;          // px, degrees clockwise
};

class BodyToWidget : public FmxPhysicsDemoTest,
                     public ::testing::WithParamInterface<TFollowCase> {};

// One in-place tick copies the body's pose to the widget in exactly three writes.
TEST_P(BodyToWidget, TickMovesAndTurnsTheWidget) {
    const TFollowCase& c = GetParam();
    if (c.ScreenWidth > 0)
        demo.AddScreenSize(c.ScreenWidth, c.ScreenHeight);
    TFakeControl ctrl(123, 45, c.Width, c.Height);
    demo.AddControl(&ctrl);
    BodyOf(ctrl)->SetTransform({c.BodyX, c.BodyY}, c.BodyAngle);

    TickInPlace();
    EXPECT_EQ(ctrl.GetPositionX(), c.X);
    EXPECT_EQ(ctrl.GetPositionY(), c.Y);
    EXPECT_EQ(ctrl.GetRotationAngle(), c.RotationDeg);
    EXPECT_EQ(ctrl.Writes, 3);
}

// In CentreLandsOn500x350, the body at (10, -5) m puts the centre at 400 + 100 = 500 px and 300 +
// 50 = 350 px. Taking off half the 100 x 26 widget gives (450, 337). A counterclockwise quarter
// turn in the world shows as -90 degrees clockwise on screen.
INSTANTIATE_TEST_SUITE_P(
    , BodyToWidget,
    ::testing::Values(TFollowCase{"QuarterTurn", 800, 600, 100, 26, 0, 0, kHalfPi, 350, 287, -90},
                      TFollowCase{"CentreLandsOn500x350", 800, 600, 100, 26, 10, -5, 0, 500 - 50,
                                  350 - 13, 0},
                      TFollowCase{"ClockwiseTurn", 800, 600, 100, 26, 0, 0, -kHalfPi, 350, 287, 90},
                      TFollowCase{"DefaultScreen", 0, 0, 100, 26, 0, 0, 0, 320 - 50, 240 - 13, 0}),
    CaseName);

TEST_F(FmxPhysicsDemoTest, TickWithoutWidgetsStillStepsTheWorld) {
    demo.Start();
    clock.AdvanceSeconds(1.0);
    ASSERT_TRUE(rig.Fire());

    // Had the empty tick not stepped, the next one would cover a whole second, not 15 ms.
    TFakeControl ctrl(0, 0, 100, 26);
    demo.AddControl(&ctrl);
    ASSERT_TRUE(rig.Tick());
    // One 15 ms step from rest under g = -10 gives v = -0.15 m/s.
    EXPECT_NEAR(BodyOf(ctrl)->GetLinearVelocity().y, -10.0f * 0.015f, 1e-5f);
}

// The clock runs whether or not the demo does: the first tick after Start covers all the time
// since the last step, or since creation.
struct TFirstStepCase : TNamedCase<TFirstStepCase> {
    int TicksBeforeStop;
};

class FirstStepAfterStart : public FmxPhysicsDemoTest,
                            public ::testing::WithParamInterface<TFirstStepCase> {};

TEST_P(FirstStepAfterStart, CoversTheWholePause) {
    // On the default 640 x 480 screen, this widget's centre (320, 240) maps to the world origin.
    // Its 100 x 26 px size gives the twin's 5 x 1.3 m half extents.
    TFakeControl ctrl(270, 227, 100, 26); // body at the world origin
    demo.AddControl(&ctrl);
    b2World bare(b2Vec2(0, -10));
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    b2Body* twin = bare.CreateBody(&bodyDef);
    b2PolygonShape box;
    box.SetAsBox(5, 1.3f);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &box;
    fixtureDef.density = 1;
    fixtureDef.friction = 0.7f;
    fixtureDef.restitution = 0.5f;
    twin->CreateFixture(&fixtureDef);

    // Start is a no-op after the first pass. Each Tick is matched by a 15 ms step of the twin with
    // the default iteration counts.
    for (int i = 0; i < GetParam().TicksBeforeStop; ++i) {
        demo.Start();
        ASSERT_TRUE(rig.Tick());
        bare.Step(0.015f, 6, 2);
    }
    demo.Stop();
    clock.AdvanceSeconds(3.0);
    // Stopped, the timer delivers no event even though 3 s pass on the clock.
    EXPECT_FALSE(rig.Fire());
    demo.Start();
    const float yBefore = BodyOf(ctrl)->GetPosition().y;
    ASSERT_TRUE(rig.Fire());
    // The demo's first step after Start should equal one 3 s step of the twin, exactly.
    bare.Step(3.0f, 6, 2);

    const b2Body& body = *BodyOf(ctrl);
    EXPECT_EQ(body.GetPosition().y, twin->GetPosition().y);
    EXPECT_EQ(body.GetLinearVelocity().y, twin->GetLinearVelocity().y);
    // A 15-ms step would drop the box by about 2 mm; a 3-s step drops it by the engine's largest
    // translation per step, 2 m.
    EXPECT_NEAR(yBefore - body.GetPosition().y, b2_maxTranslation, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(, FirstStepAfterStart,
                         ::testing::Values(TFirstStepCase{"SinceCreation", 0},
                                           TFirstStepCase{"SinceTheLastTick", 3}),
                         CaseName);

// A second AddControl of the same widget adds a second body and a second list entry. The earlier
// body stays registered.
TEST_F(FmxPhysicsDemoTest, WidgetRegisteredTwiceFollowsItsSecondBody) {
    demo.AddScreenSize(800, 600);
    TFakeControl ctrl(15, 71, 120, 19);
    demo.AddControl(&ctrl);
    const b2Body* first = BodyOf(ctrl);
    demo.AddControl(&ctrl);
    b2Body* second = BodyOf(ctrl);

    ASSERT_EQ(demo.GetSimulation().World().GetBodyCount(), 4 + 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(Bodies().back(), second);
    EXPECT_EQ(UserData(*first), reinterpret_cast<std::uintptr_t>(&ctrl));
    EXPECT_EQ(UserData(*second), reinterpret_cast<std::uintptr_t>(&ctrl));
    ASSERT_EQ(demo.GetControls().size(), 2u);

    second->SetTransform({10, -5}, 0);
    TickInPlace();
    // Each entry writes back in list order, so the second body's pose is the one left on the
    // widget. It is at (10, -5) m, so the centre lands on (500, 350) px, less the 60 x 9.5 px half
    // size.
    EXPECT_EQ(ctrl.Writes, 2 * 3); // both list entries write back
    EXPECT_EQ(ctrl.GetPositionX() + 60, 500.0f);
    EXPECT_EQ(ctrl.GetPositionY() + 9.5f, 350.0f);
    // The in-place tick steps by zero, so the first body has not moved from where AddControl made
    // it.
    EXPECT_EQ(first->GetPosition().x, -32.5f) << "the first body stays where it was made";
}

// Records what the demo does to its timer, and outlives nothing it records into.
class TLoggingTimer final : public TTimer {
public:
    // Holds the log by reference, so the log must outlive the timer.
    explicit TLoggingTimer(std::vector<std::string>& log) : FLog(log) {}
    ~TLoggingTimer() override { FLog.push_back("destroyed"); }
    int GetInterval() const override { return FInterval; }
    void SetInterval(int milliseconds) override { FInterval = milliseconds; }
    bool GetEnabled() const override { return FEnabled; }
    void SetEnabled(bool enabled) override {
        FEnabled = enabled;
        FLog.push_back(enabled ? "enabled" : "disabled");
    }
    // Drops the callback, so this timer can never fire.
    void SetOnTimer(std::function<void()>) override {}

private:
    std::vector<std::string>& FLog;
    int FInterval = 0;
    bool FEnabled = false;
};

TEST(FmxPhysicsDemoLifetime, DestructionStopsTheTimerBeforeFreeingIt) {
    std::vector<std::string> log;
    TManualClock clock;
    {
        TFmxPhysicsDemo demo(std::make_unique<TLoggingTimer>(log), clock);
        demo.Start();
    }
    // The first "disabled" is written while the demo is constructed, which leaves it stopped, and
    // "enabled" comes from Start. The demo's destruction then writes "disabled" before the timer
    // is destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"disabled", "enabled", "disabled", "destroyed"}));
}

} // namespace
