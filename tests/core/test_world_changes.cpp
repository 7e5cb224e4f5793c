// SPDX-License-Identifier: MIT
// A world that outlives the moment it was built for: the screen area resized under it, a widget
// taken out of it, widgets moved by someone else, time that stood still. None of it changes a
// world that does not use it.
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kScale = TFmxPhysicsDemo::kPixelsPerMeter;

// A widget's centre on the screen as its body puts it, px.
struct TScreenPoint {
    double X, Y;
};
TScreenPoint ScreenCentre(const TFmxPhysicsDemo& demo, const b2Body& body) {
    return {body.GetPosition().x * kScale + demo.GetScreenWidth() / 2,
            demo.GetScreenHeight() / 2 - body.GetPosition().y * kScale};
}

// The walls: static bodies with a shape, as (centre, half extents) in meters.
std::vector<std::pair<b2Vec2, b2Vec2>> Walls(const b2World& world) {
    std::vector<std::pair<b2Vec2, b2Vec2>> walls;
    for (const b2Body* b : BodiesOldestFirst(world))
        if (b->GetType() == b2_staticBody && b->GetFixtureList() != nullptr)
            walls.emplace_back(b->GetPosition(), HalfExtents(*b));
    return walls;
}

class WorldChanges : public ::testing::Test {
protected:
    WorldChanges() {
        rig.AddStartLayout();
        demo.Start();
    }
    const b2World& World() const { return demo.GetSimulation().World(); }

    TDemoRig rig;
    TFmxPhysicsDemo& demo = rig.Demo();
};

TEST_F(WorldChanges, RestartedClockDropsTheTimeThatStoodStill) {
    TDemoRig reference;
    reference.AddStartLayout();
    reference.Demo().Start();
    // Both stand still for 3 s; one of them drops that time.
    rig.Clock().AdvanceSeconds(3.0);
    reference.Clock().AdvanceSeconds(3.0);
    demo.RestartClock();
    ASSERT_TRUE(rig.Tick());
    ASSERT_TRUE(reference.Tick());
    // One 15-ms step from rest under 10 m/s^2, against one of 3.015 s: 2 m, the engine's most
    // per step, at 2 m / 3.015 s.
    const b2Body& body = *BodyOf(*rig.Widgets()[0]);
    EXPECT_NEAR(body.GetLinearVelocity().y, -0.15f, 1e-5f);
    EXPECT_NEAR(BodyOf(*reference.Widgets()[0])->GetLinearVelocity().y, -2.0f / 3.015f, 1e-4f);
    EXPECT_EQ(demo.GetSimulation().GetLastTime(), rig.Clock().GetCounter() / 1e6);
}

// Resizing keeps every body where it shows, moves the walls to the new edges.
struct TResizeCase : TNamedCase<TResizeCase> {
    double Width, Height; // px, the new screen area
};

class ResizeScreen : public WorldChanges, public ::testing::WithParamInterface<TResizeCase> {};

TEST_P(ResizeScreen, KeepsBodiesWhereTheyShowAndMovesTheWalls) {
    const TResizeCase& c = GetParam();
    ASSERT_TRUE(rig.RunFor(0.3)); // falling, and turning where they meet
    std::vector<TScreenPoint> before;
    std::vector<b2Vec2> velocities;
    std::vector<float> angles;
    for (const auto& w : rig.Widgets()) {
        before.push_back(ScreenCentre(demo, *BodyOf(*w)));
        velocities.push_back(BodyOf(*w)->GetLinearVelocity());
        angles.push_back(BodyOf(*w)->GetAngle());
    }
    demo.ResizeScreen(c.Width, c.Height);
    EXPECT_EQ(demo.GetScreenWidth(), c.Width);
    EXPECT_EQ(demo.GetScreenHeight(), c.Height);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const b2Body& body = *BodyOf(*rig.Widgets()[i]);
        const TScreenPoint now = ScreenCentre(demo, body);
        EXPECT_NEAR(now.X, before[i].X, 1e-3) << i;
        EXPECT_NEAR(now.Y, before[i].Y, 1e-3) << i;
        EXPECT_EQ(body.GetLinearVelocity(), velocities[i]) << i;
        EXPECT_EQ(body.GetAngle(), angles[i]) << i;
    }
    const float hx = static_cast<float>(c.Width / kScale / 2);
    const float hy = static_cast<float>(c.Height / kScale / 2);
    const auto walls = Walls(World());
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(walls[0].first, b2Vec2(0, -hy - 0.5f)); // floor
    EXPECT_EQ(walls[0].second, b2Vec2(hx + 0.5f, 0.5f));
    EXPECT_EQ(walls[3].first, b2Vec2(hx + 0.5f, 0)); // right
    EXPECT_EQ(walls[3].second, b2Vec2(0.5f, hy));
    // And the scene goes on falling in the new box: every widget ends inside it, on its floor.
    ASSERT_TRUE(rig.RunFor(15.0));
    for (const auto& w : rig.Widgets()) {
        const TScreenPoint p = ScreenCentre(demo, *BodyOf(*w));
        EXPECT_GT(p.X, 0);
        EXPECT_LT(p.X, c.Width);
        EXPECT_GT(p.Y, 0);
        EXPECT_LT(p.Y, c.Height);
    }
    EXPECT_EQ(AwakeBodies(World()), 0);
}

INSTANTIATE_TEST_SUITE_P(, ResizeScreen,
                         ::testing::Values(TResizeCase{"Same", 800, 600},
                                           TResizeCase{"Wider", 1200, 600},
                                           TResizeCase{"Taller", 800, 900},
                                           TResizeCase{"Larger", 1920, 1080}),
                         CaseName);

TEST_F(WorldChanges, ShrinkingBringsBodiesLeftOutsideBackIn) {
    ASSERT_TRUE(rig.RunFor(10.0)); // all on the floor of 600 px
    demo.ResizeScreen(500, 300);
    for (const auto& w : rig.Widgets()) {
        const b2Body& body = *BodyOf(*w);
        const TScreenPoint p = ScreenCentre(demo, body);
        EXPECT_GE(p.X, 0) << UserData(body);
        EXPECT_LE(p.X, 500);
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.Y, 300);
    }
    ASSERT_TRUE(rig.RunFor(15.0));
    for (const auto& w : rig.Widgets()) {
        const TScreenPoint p = ScreenCentre(demo, *BodyOf(*w));
        EXPECT_TRUE(p.X > 0 && p.X < 500 && p.Y > 0 && p.Y < 300) << p.X << ", " << p.Y;
        EXPECT_TRUE(IsFinite(*BodyOf(*w)));
    }
}

struct TDegenerateCase : TNamedCase<TDegenerateCase> {
    double Width, Height;
};

class ResizeToNothing : public WorldChanges,
                        public ::testing::WithParamInterface<TDegenerateCase> {};

TEST_P(ResizeToNothing, NoNumberGoesBad) {
    ASSERT_TRUE(rig.RunFor(0.5));
    demo.ResizeScreen(GetParam().Width, GetParam().Height);
    ASSERT_TRUE(rig.RunFor(2.0));
    for (const auto& w : rig.Widgets()) {
        EXPECT_TRUE(IsFinite(*BodyOf(*w)));
        EXPECT_TRUE(std::isfinite(w->GetPositionX()) && std::isfinite(w->GetPositionY()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ResizeToNothing,
    ::testing::Values(TDegenerateCase{"Zero", 0, 0}, TDegenerateCase{"OnePixel", 1, 1},
                      TDegenerateCase{"Huge", 100000, 80000},
                      TDegenerateCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 600}),
    CaseName);

TEST_F(WorldChanges, ResizeWhileHoldingKeepsTheHold) {
    TFakeControl& button = *rig.Widgets()[7];
    ASSERT_TRUE(demo.Grab(button, button.GetPositionX() + 50, button.GetPositionY() + 13));
    demo.MoveGrab(400, 300);
    ASSERT_TRUE(rig.RunFor(1.0));
    demo.ResizeScreen(1000, 700);
    EXPECT_TRUE(demo.IsGrabbing());
    // The hand's target stayed on the same screen point, (400, 300) px.
    const b2Joint* joint = World().GetJointList();
    ASSERT_NE(joint, nullptr);
    const b2Vec2 target = static_cast<const b2MouseJoint*>(joint)->GetTarget();
    EXPECT_NEAR(target.x * kScale + 500, 400, 1e-3);
    EXPECT_NEAR(350 - target.y * kScale, 300, 1e-3);
}

TEST_F(WorldChanges, RemovedWidgetLeavesNoBodyNoEntryNoHold) {
    TFakeControl& gone = *rig.Widgets()[3];
    ASSERT_TRUE(demo.Grab(gone, gone.GetPositionX() + 5, gone.GetPositionY() + 5));
    demo.AddControl(&gone); // registered twice: two bodies carry it
    const int bodies = World().GetBodyCount();
    demo.RemoveControl(gone);
    EXPECT_FALSE(demo.IsGrabbing());
    EXPECT_EQ(World().GetJointCount(), 0);
    EXPECT_EQ(World().GetBodyCount(), bodies - 2);
    for (const b2Body* b = World().GetBodyList(); b; b = b->GetNext())
        EXPECT_NE(UserData(*b), reinterpret_cast<std::uintptr_t>(&gone));
    EXPECT_EQ(std::count(demo.GetControls().begin(), demo.GetControls().end(), &gone), 0);
    const int writes = gone.Writes;
    ASSERT_TRUE(rig.RunFor(0.5));
    EXPECT_EQ(gone.Writes, writes);

    TFakeControl stranger(0, 0, 10, 10);
    demo.RemoveControl(stranger); // unknown: nothing happens
    EXPECT_EQ(World().GetBodyCount(), bodies - 2);
}

TEST_F(WorldChanges, BodiesPlacedWhereTheWidgetsWereMoved) {
    ASSERT_TRUE(rig.RunFor(1.0));
    TFakeControl& w = *rig.Widgets()[7]; // 100 x 26 px
    w.SetPositionX(350);
    w.SetPositionY(287);
    w.SetRotationAngle(-90);
    demo.PlaceBodiesAtControls();
    const b2Body& body = *BodyOf(w);
    EXPECT_NEAR(body.GetPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(body.GetPosition().y, 0.0f, 1e-6f);
    EXPECT_NEAR(body.GetAngle(), 1.5707963f, 1e-6f);
    EXPECT_EQ(body.GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(body.GetAngularVelocity(), 0.0f);
    EXPECT_TRUE(body.IsAwake());
    // Every other body stays where its widget is.
    for (const auto& other : rig.Widgets()) {
        const TScreenPoint p = ScreenCentre(demo, *BodyOf(*other));
        EXPECT_NEAR(p.X, other->GetPositionX() + other->GetWidth() / 2, 1e-3);
        EXPECT_NEAR(p.Y, other->GetPositionY() + other->GetHeight() / 2, 1e-3);
    }
}

} // namespace
