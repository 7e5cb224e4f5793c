// SPDX-License-Identifier: MIT
#include "BodyProbes.h"
#include "TFakeControl.h"
#include "TManualClock.h"
#include "TNamedCase.h"
#include "uSimulationFmxCtrls.h"

#include <box2d/b2_distance.h>
#include <gtest/gtest.h>

namespace {

// The number of corners of a fixture's polygon: a box has four.
int Corners(const b2Fixture& fixture) {
    // The cast is valid only for polygon shapes; both AddBoundaryBox and AddDynamicBox bodies are
    // checked here as boxes with four corners.
    return static_cast<const b2PolygonShape&>(*fixture.GetShape()).m_count;
}

// Distance between the cores of two one-fixture bodies, leaving out the polygon skin; zero when
// the boxes themselves overlap.
float CoreDistance(const b2Body& a, const b2Body& b) {
    b2DistanceInput input;
    // A polygon shape has a single child, so index 0 covers the whole box.
    input.proxyA.Set(a.GetFixtureList()->GetShape(), 0);
    input.proxyB.Set(b.GetFixtureList()->GetShape(), 0);
    input.transformA = a.GetTransform();
    input.transformB = b.GetTransform();
    // With radii left out, b2Distance compares the bare polygons, so two boxes touching only
    // through their skins still count as apart.
    input.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting simplex, so its count must be set to zero before
    // the call, or the search starts from garbage.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

class SimulationFmxCtrlsTest : public ::testing::Test {
protected:
    // Each step first moves the clock given to Create 15 ms ahead, the timer's interval, so every
    // DoStep sees the same stretch of time.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            clock.AdvanceMilliseconds(15);
            sim->DoStep();
        }
    }
    TManualClock clock;
    // Members are built in declaration order, so clock must stay above sim, which is created with
    // a reference to it.
    TCustomSimulation::TPtr<TSimulationFmxCtrls> sim =
        TCustomSimulation::Create<TSimulationFmxCtrls>(clock);
};

TEST_F(SimulationFmxCtrlsTest, WidgetBoxOfSixByNinetyFiveHundredthsWeighs22Point8Kg) {
    // The third and fourth arguments are half extents, as the fixture checks below show, so this
    // box is 12 m by 1.9 m.
    const b2Body* body =
        BodyFromHandle(sim->AddDynamicBox(0, 0, 6.0f, 0.95f, nullptr, 0, 0.7f, 0.5f));
    EXPECT_NEAR(body->GetMass(), 22.8f, 1e-4f); // 12 m x 1.9 m at 1 kg/m^2
}

TEST_F(SimulationFmxCtrlsTest, WallIsAStaticBoxWithTheEngineDefaults) {
    sim->AddBoundaryBox(1.0f, -2.0f, 3.0f, 0.5f);
    ASSERT_EQ(sim->World().GetBodyCount(), 1);
    const b2Body& wall = *sim->World().GetBodyList();
    EXPECT_EQ(wall.GetType(), b2_staticBody);
    EXPECT_EQ(wall.GetPosition().x, 1.0f);
    EXPECT_EQ(wall.GetPosition().y, -2.0f);
    EXPECT_EQ(wall.GetAngle(), 0.0f);
    EXPECT_EQ(UserData(wall), 0u);

    const b2Fixture& fixture = *wall.GetFixtureList();
    EXPECT_EQ(fixture.GetNext(), nullptr);
    // A default-built fixture definition supplies the engine's own friction and restitution to
    // compare against; the wall's density of 0 is checked on its own.
    const b2FixtureDef defaults;
    EXPECT_EQ(fixture.GetDensity(), 0.0f);
    EXPECT_EQ(fixture.GetFriction(), defaults.friction);
    EXPECT_EQ(fixture.GetRestitution(), defaults.restitution);
    EXPECT_FALSE(fixture.IsSensor());
    EXPECT_EQ(Corners(fixture), 4);
    EXPECT_EQ(HalfExtents(fixture).x, 3.0f);
    EXPECT_EQ(HalfExtents(fixture).y, 0.5f);
}

TEST_F(SimulationFmxCtrlsTest, WidgetBoxCarriesItsWidgetAngleAndMaterial) {
    TFakeControl ctrl(0, 0, 10, 10);
    // Arguments run x, y, half width, half height, widget, angle in radians, friction,
    // restitution.
    const NativeUInt handle = sim->AddDynamicBox(1.5f, 2.5f, 6.0f, 0.95f, &ctrl, 0.25f, 0.7f, 0.5f);
    ASSERT_EQ(sim->World().GetBodyCount(), 1);
    const b2Body& body = *sim->World().GetBodyList();
    EXPECT_EQ(BodyFromHandle(handle), &body);
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_EQ(body.GetPosition().x, 1.5f);
    EXPECT_EQ(body.GetPosition().y, 2.5f);
    EXPECT_EQ(body.GetAngle(), 0.25f);
    // The body's user data is the widget's address, which links a body back to its widget; the
    // wall above carries 0 instead.
    EXPECT_EQ(UserData(body), reinterpret_cast<std::uintptr_t>(&ctrl));

    const b2Fixture& fixture = *body.GetFixtureList();
    EXPECT_EQ(fixture.GetNext(), nullptr);
    EXPECT_EQ(fixture.GetDensity(), 1.0f);
    EXPECT_EQ(fixture.GetFriction(), 0.7f);
    EXPECT_EQ(fixture.GetRestitution(), 0.5f);
    EXPECT_FALSE(fixture.IsSensor());
    const b2Filter filter = fixture.GetFilterData();
    EXPECT_EQ(filter.categoryBits, b2Filter().categoryBits);
    EXPECT_EQ(filter.maskBits, b2Filter().maskBits);
    EXPECT_EQ(filter.groupIndex, b2Filter().groupIndex);
    EXPECT_EQ(Corners(fixture), 4);
    EXPECT_EQ(HalfExtents(fixture).x, 6.0f);
    EXPECT_EQ(HalfExtents(fixture).y, 0.95f);
}

TEST_F(SimulationFmxCtrlsTest, EveryCallAddsABody) {
    TFakeControl ctrl(0, 0, 10, 10);
    sim->AddBoundaryBox(0, 0, 1, 1);
    sim->AddBoundaryBox(0, 0, 1, 1);
    const NativeUInt first = sim->AddDynamicBox(0, 5, 1, 1, &ctrl, 0, 0.7f, 0.5f);
    const NativeUInt second = sim->AddDynamicBox(0, 5, 1, 1, &ctrl, 0, 0.7f, 0.5f);
    // Identical arguments still give two bodies with two distinct handles.
    EXPECT_NE(first, second);
    EXPECT_EQ(sim->World().GetBodyCount(), 4);
}

// A box made where another box or a wall already is gets pushed out by the engine.
struct TOverlapCase : TNamedCase<TOverlapCase> {
    b2Vec2 Position; // of the second box, m; the first box sits on the floor at (0, 0.5)
    bool SecondIsWall;
};

class OverlapIsResolved : public SimulationFmxCtrlsTest,
                          public ::testing::WithParamInterface<TOverlapCase> {};

TEST_P(OverlapIsResolved, WithinTwoSeconds) {
    const TOverlapCase& c = GetParam();
    // Half height 0.5 centred at y = -0.5 puts the floor's top face at 0, where the first box
    // (half height 0.5 at y = 0.5) rests.
    sim->AddBoundaryBox(0, -0.5f, 20, 0.5f); // floor, top face at y = 0
    b2Body* first = BodyFromHandle(sim->AddDynamicBox(0, 0.5f, 1, 0.5f, nullptr, 0, 0.7f, 0.5f));
    const b2Body* second = nullptr;
    if (c.SecondIsWall) {
        sim->AddBoundaryBox(c.Position.x, c.Position.y, 0.5f, 2);
        second = sim->World().GetBodyList(); // the newest body comes first
    } else {
        second = BodyFromHandle(
            sim->AddDynamicBox(c.Position.x, c.Position.y, 1, 0.5f, nullptr, 0, 0.7f, 0.5f));
    }
    // In IntoAWall, for example, the wall spans x 0.7 to 1.7 and y 0 to 4, while the first box
    // spans x -1 to 1 and y 0 to 1, so they share the strip from x 0.7 to 1.0.
    ASSERT_EQ(CoreDistance(*first, *second), 0.0f) << "the case must start overlapped";

    // 134 steps of 15 ms make 2.01 s, just over the two seconds in the test's name.
    Step(134);
    EXPECT_GT(CoreDistance(*first, *second), 0.0f);
    EXPECT_GT(first->GetPosition().y, 0.0f) << "pushed through the floor";
}

INSTANTIATE_TEST_SUITE_P(, OverlapIsResolved,
                         ::testing::Values(TOverlapCase{"HalfOnTop", {0.3f, 0.9f}, false},
                                           TOverlapCase{"SideBySide", {1.5f, 0.5f}, false},
                                           TOverlapCase{"IntoAWall", {1.2f, 2.0f}, true}),
                         CaseName);

} // namespace
