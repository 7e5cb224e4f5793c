// SPDX-License-Identifier: MIT
#include "TManualClock.h"
#include "TNamedCase.h"
#include "uFlatBox2DSimulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using TSimPtr = TCustomSimulation::TPtr<TFlatBox2DSimulation>;

// Static bodies get density 0 and all others density 1, so a dynamic box's mass is its area: half
// extents 1 x 0.5 give a 2 x 1 m box of 2 kg.
b2Body* AddBox(b2World& world, b2BodyType type, b2Vec2 position, float halfX, float halfY) {
    b2BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position = position;
    b2Body* body = world.CreateBody(&bodyDef);
    b2PolygonShape box;
    box.SetAsBox(halfX, halfY);
    body->CreateFixture(&box, type == b2_staticBody ? 0.0f : 1.0f);
    return body;
}

// A ground and a leaning stack of three boxes, each overlapping the one below: the solver's
// iteration counts change how such a scene resolves.
void BuildStack(b2World& world) {
    // The ground's top face is at y = 0. The first box's bottom (0.4 - 0.5 = -0.1) sinks 0.1 m
    // into it, and each upper box sinks 0.2 m into the one below (1.2 - 0.5 = 0.7 against a top at
    // 0.9). The x offsets of 0.3 and -0.2 make the stack lean.
    AddBox(world, b2_staticBody, {0.0f, -1.0f}, 10.0f, 1.0f);
    AddBox(world, b2_dynamicBody, {0.0f, 0.4f}, 1.0f, 0.5f);
    AddBox(world, b2_dynamicBody, {0.3f, 1.2f}, 1.0f, 0.5f);
    AddBox(world, b2_dynamicBody, {-0.2f, 2.0f}, 1.0f, 0.5f);
}

// Exact float comparison with no tolerance, so two lists compare equal only when every body
// matches bit for bit.
struct TPose {
    float X, Y, Angle;
    bool operator==(const TPose& o) const { return X == o.X && Y == o.Y && Angle == o.Angle; }
};

// Walks the world's body list in its own order, which follows creation order. Two worlds built by
// the same BuildStack therefore line up entry by entry.
std::vector<TPose> Poses(const b2World& world) {
    std::vector<TPose> poses;
    for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext())
        poses.push_back({b->GetPosition().x, b->GetPosition().y, b->GetAngle()});
    return poses;
}

// All simulations made by Make read the same manual clock, so one clock advance gives each of them
// the same elapsed time.
class FlatBox2DSimulationTest : public ::testing::Test {
protected:
    TSimPtr Make() { return TCustomSimulation::Create<TFlatBox2DSimulation>(clock); }
    TManualClock clock;
};

TEST_F(FlatBox2DSimulationTest, StartsWithDefaultGravityIterationsAndAnEmptyWorld) {
    auto sim = Make();
    EXPECT_EQ(sim->GetGravity().x, 0.0f);
    EXPECT_EQ(sim->GetGravity().y, -10.0f);
    EXPECT_EQ(sim->World().GetGravity().x, 0.0f);
    EXPECT_EQ(sim->World().GetGravity().y, -10.0f);
    EXPECT_EQ(sim->GetVelocityIterations(), 6);
    EXPECT_EQ(sim->GetPositionIterations(), 2);
    EXPECT_EQ(sim->World().GetBodyCount(), 0);
}

// With h = 0.016666 the body should reach v = -0.16666 m/s and drop by 10 h² ≈ 0.00278 m, to y ≈
// 3.99722. It should not move sideways or turn.
TEST_F(FlatBox2DSimulationTest, SixtiethOfASecondMovesAFreeBodyStraightDown) {
    auto sim = Make();
    b2Body* body = AddBox(sim->World(), b2_dynamicBody, {3.0f, 4.0f}, 0.5f, 0.5f);
    clock.AdvanceSeconds(1.0 / 60.0);
    sim->DoStep();

    // Semi-implicit Euler: v = g h, then p += v h; the manual clock counts whole microseconds.
    const float h = 0.016666f;
    EXPECT_EQ(body->GetPosition().x, 3.0f);
    EXPECT_EQ(body->GetAngle(), 0.0f);
    EXPECT_EQ(body->GetLinearVelocity().x, 0.0f);
    EXPECT_NEAR(body->GetLinearVelocity().y, -10.0f * h, 1e-6f);
    EXPECT_NEAR(body->GetPosition().y, 4.0f - 10.0f * h * h, 1e-6f);
}

TEST_F(FlatBox2DSimulationTest, GravityWriterReachesTheWorld) {
    auto sim = Make();
    sim->SetGravity({1.5f, -3.0f});
    EXPECT_EQ(sim->GetGravity().x, 1.5f);
    EXPECT_EQ(sim->GetGravity().y, -3.0f);
    EXPECT_EQ(sim->World().GetGravity().x, 1.5f);
    EXPECT_EQ(sim->World().GetGravity().y, -3.0f);
}

// Each DoStep is exactly one b2World::Step of the elapsed time rounded to single precision, with
// the iteration counts current at that step.
struct TStepCase : TNamedCase<TStepCase> {
    // Applied from the third step onward, so the first two steps run with the defaults of 6 and 2.
    std::int32_t VelocityIterations;
    std::int32_t PositionIterations;
    // Added to the clock's counter before each step. Steps are therefore a whole number of
    // microseconds long.
    std::int64_t AdvanceMicroseconds;
};

class StepMatchesBareWorld : public FlatBox2DSimulationTest,
                             public ::testing::WithParamInterface<TStepCase> {};

// The simulation's stack and a bare world with the same stack are stepped side by side. The bare
// world is given the delta the simulation itself measured and the iteration counts it reports.
// ASSERT stops at the first step where the poses part.
TEST_P(StepMatchesBareWorld, BitForBit) {
    const TStepCase& c = GetParam();
    auto sim = Make();
    BuildStack(sim->World());
    b2World bare(b2Vec2(0.0f, -10.0f));
    BuildStack(bare);

    for (int step = 0; step < 5; ++step) {
        if (step == 2) {
            sim->SetVelocityIterations(c.VelocityIterations);
            sim->SetPositionIterations(c.PositionIterations);
        }
        const double before = sim->GetRawReferenceTime();
        clock.SetCounter(clock.GetCounter() + c.AdvanceMicroseconds);
        // The delta is read back through GetRawReferenceTime rather than derived from the
        // microseconds. The bare world then gets exactly the time the simulation saw.
        const double deltaTime = sim->GetRawReferenceTime() - before;
        sim->DoStep();
        bare.Step(static_cast<float>(deltaTime), sim->GetVelocityIterations(),
                  sim->GetPositionIterations());
        ASSERT_EQ(Poses(sim->World()), Poses(bare)) << "after step " << step;
    }
}

// FourSecondPause shows a long gap is stepped in one go and not clamped. The bare world steps by
// the full 4 s and the poses still match.
INSTANTIATE_TEST_SUITE_P(, StepMatchesBareWorld,
                         ::testing::Values(TStepCase{"Tick15ms", 6, 2, 15'000},
                                           TStepCase{"Sixtieth", 6, 2, 16'667},
                                           TStepCase{"OddMicroseconds", 6, 2, 12'345},
                                           TStepCase{"OneVelocityIteration", 1, 2, 15'000},
                                           TStepCase{"EightPositionIterations", 6, 8, 15'000},
                                           TStepCase{"FourSecondPause", 6, 2, 4'000'000}),
                         CaseName);

// Two identical worlds stay identical until one's iteration count changes; they part at the very
// next step.
struct TIterationChange : TNamedCase<TIterationChange> {
    std::function<void(TFlatBox2DSimulation&)> Change;
};

class IterationChange : public FlatBox2DSimulationTest,
                        public ::testing::WithParamInterface<TIterationChange> {};

// Both simulations share the fixture's clock. Each 15 ms advance therefore reaches both as the
// same step length.
TEST_P(IterationChange, TakesEffectAtTheNextStep) {
    auto kept = Make();
    auto changed = Make();
    BuildStack(kept->World());
    BuildStack(changed->World());

    clock.AdvanceMilliseconds(15);
    kept->DoStep();
    changed->DoStep();
    ASSERT_EQ(Poses(kept->World()), Poses(changed->World()));

    GetParam().Change(*changed);
    EXPECT_EQ(Poses(kept->World()), Poses(changed->World())) << "the writer alone moved bodies";

    clock.AdvanceMilliseconds(15);
    kept->DoStep();
    changed->DoStep();
    // Written as EXPECT_FALSE of == because TPose defines no !=.
    EXPECT_FALSE(Poses(kept->World()) == Poses(changed->World()));
}

INSTANTIATE_TEST_SUITE_P(
    , IterationChange,
    ::testing::Values(
        TIterationChange{"Velocity", [](TFlatBox2DSimulation& s) { s.SetVelocityIterations(1); }},
        TIterationChange{"Position", [](TFlatBox2DSimulation& s) { s.SetPositionIterations(8); }}),
    CaseName);

} // namespace
