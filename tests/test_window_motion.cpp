// A window moved on the screen jolts what lies in it: the change of its velocity since the
// previous tick, capped, is taken off every dynamic body; a still or steadily moving window does
// nothing, and a window that never moves leaves the world exactly as it would be without one.
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TManualWindowPlace.h"
#include "TNamedCase.h"
#include "TWindowMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TSample {
    double Time, X, Y;               // s, px
    double ChangeX = 0, ChangeY = 0; // the change of velocity it should report, px/s
};

struct TMotionCase : TNamedCase<TMotionCase> {
    std::vector<TSample> Samples;
};

class WindowMotionSamples : public ::testing::TestWithParam<TMotionCase> {};

TEST_P(WindowMotionSamples, ReportTheChangeOfVelocity) {
    TWindowMotion motion;
    const auto& samples = GetParam().Samples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const TSample& s = samples[i];
        const TWindowMotion::TVelocity change = motion.Sample(s.Time, s.X, s.Y);
        EXPECT_NEAR(change.X, s.ChangeX, 1e-9) << "sample " << i;
        EXPECT_NEAR(change.Y, s.ChangeY, 1e-9) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , WindowMotionSamples,
    ::testing::Values(
        TMotionCase{"Still", {{0.0, 10, 20}, {0.5, 10, 20}, {1.0, 10, 20}}},
        // The first two samples only set the place and the velocity.
        TMotionCase{"SteadyFromTheStart", {{0.0, 0, 0}, {0.5, 50, -25}, {1.0, 100, -50}}},
        TMotionCase{"Starts", {{0.0, 0, 0}, {0.5, 0, 0}, {1.0, 50, 0, 100, 0}, {1.5, 100, 0}}},
        TMotionCase{"Stops", {{0.0, 0, 0}, {0.5, 0, 20}, {1.0, 0, 20, 0, -40}, {1.5, 0, 20}}},
        TMotionCase{"Shakes",
                    {{0.0, 0, 0}, {1, 0, 0}, {2, 10, 0, 10, 0}, {3, 0, 0, -20, 0}, {4, 0, 0, 10}}},
        // Ticks can come closer than the clock resolves, or a clock can be off: such a sample
        // says nothing about the velocity and is left out.
        TMotionCase{"TimeStandsStill",
                    {{0.0, 0, 0}, {1.0, 10, 0}, {1.0, 50, 0}, {2.0, 20, 0}, {3.0, 40, 0, 10, 0}}},
        TMotionCase{"NotANumber",
                    {{0.0, 0, 0}, {1.0, 0, 0}, {2.0, kNaN, 0}, {kNaN, 5, 5}, {3.0, 0, 0}}},
        TMotionCase{"UnevenTicks",
                    {{0.0, 0, 0}, {0.010, 1, 0}, {0.030, 3, 0}, {0.045, 6, 0, 100, 0}}}),
    CaseName);

TEST(WindowMotion, RestartForgetsTheVelocity) {
    TWindowMotion motion;
    motion.Sample(0.0, 0, 0);
    motion.Sample(1.0, 100, 0);
    motion.Restart();
    // Had it kept the velocity of 100 px/s, standing still now would be a change of -100.
    EXPECT_EQ(motion.Sample(2.0, 500, 0).X, 0.0);
    EXPECT_EQ(motion.Sample(3.0, 500, 0).X, 0.0);
    EXPECT_EQ(motion.Sample(4.0, 510, 0).X, 10.0);
}

// The window's eleven widgets asleep on the floor of an 800 x 600 window, with the window's place
// read on every tick.
class WindowJolt : public ::testing::Test {
protected:
    WindowJolt() {
        rig.AddStartLayout();
        rig.Demo().Start();
        EXPECT_TRUE(rig.RunFor(15.0));
        EXPECT_EQ(AwakeBodies(World()), 0) << "the scene should have come to rest";
        rig.Demo().SetWindowPlace(&place);
    }

    const b2World& World() const { return rig.Demo().GetSimulation().World(); }

    // The window moves by (dx, dy) px during the next tick.
    void TickMovingBy(double dx, double dy) {
        place.X += dx;
        place.Y += dy;
        ASSERT_TRUE(rig.Tick());
    }

    std::vector<b2Vec2> Velocities() const {
        std::vector<b2Vec2> velocities;
        for (const auto& w : rig.Widgets())
            velocities.push_back(BodyOf(*w)->GetLinearVelocity());
        return velocities;
    }

    TDemoRig rig;
    TManualWindowPlace place;
};

// Per tick of 15 ms the window moves by Step px; sleeping bodies have no velocity of their own,
// so after the tick each holds exactly what the window's move took off.
struct TJoltCase : TNamedCase<TJoltCase> {
    double StepX, StepY; // px per tick, once the window moves
    float JoltX, JoltY;  // expected velocity of every body right after the first moving tick, m/s
};

class WindowStartsMoving : public WindowJolt, public ::testing::WithParamInterface<TJoltCase> {};

TEST_P(WindowStartsMoving, TakesItsChangeOfVelocityOffEveryBody) {
    const TJoltCase& c = GetParam();
    TickMovingBy(0, 0); // a first place
    TickMovingBy(0, 0); // a first velocity: still
    ASSERT_EQ(AwakeBodies(World()), 0);

    TickMovingBy(c.StepX, c.StepY);
    EXPECT_EQ(AwakeBodies(World()), 11);
    for (const b2Vec2& v : Velocities()) {
        EXPECT_NEAR(v.x, c.JoltX, 1e-3f);
        EXPECT_NEAR(v.y, c.JoltY, 1e-3f);
    }
    for (const b2Body* b = World().GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody) {
            EXPECT_EQ(b->GetLinearVelocity(), b2Vec2(0, 0)) << "a wall moved";
        }
    }
}

// 1.5 px in 15 ms is 100 px/s, which is 10 m/s at 10 px per meter; the screen's y runs down.
INSTANTIATE_TEST_SUITE_P(
    , WindowStartsMoving,
    ::testing::Values(TJoltCase{"Right", 1.5, 0, -10, 0}, TJoltCase{"Left", -0.75, 0, 5, 0},
                      TJoltCase{"Down", 0, 1.5, 0, 10}, TJoltCase{"Up", 0, -1.5, 0, -10},
                      // 6000 px/s would be 600 m/s: capped at 20 m/s, in the same direction.
                      TJoltCase{"JumpRightCapped", 90, 0, -20, 0},
                      TJoltCase{"JumpDiagonalCapped", 90, -120, -12, -16}),
    CaseName);

TEST_F(WindowJolt, SteadyMoveChangesNothing) {
    TDemoRig untouched;
    untouched.AddStartLayout();
    untouched.Demo().Start();
    ASSERT_TRUE(untouched.RunFor(15.0));

    // Already moving when sampling starts, then at the same speed for a second. The ticks are
    // 15 ms apart only to the clock's resolution, so the velocities differ in their last bits.
    place.X = 0;
    for (int i = 0; i < 67; ++i) {
        TickMovingBy(3.0, -1.5);
        ASSERT_TRUE(untouched.Tick());
    }
    EXPECT_EQ(AwakeBodies(World()), 0);
    for (const auto& w : rig.Widgets())
        EXPECT_EQ(BodyOf(*w)->GetLinearVelocity(), b2Vec2(0, 0));
}

TEST_F(WindowJolt, StartAndStopGiveOppositeJolts) {
    TickMovingBy(0, 0);
    TickMovingBy(0, 0);
    TickMovingBy(0, 1.5); // starts down the screen: every body rises at 10 m/s
    const std::vector<b2Vec2> started = Velocities();
    TickMovingBy(0, 0); // stops: they lose those 10 m/s again
    const std::vector<b2Vec2> stopped = Velocities();
    for (std::size_t i = 0; i < started.size(); ++i) {
        EXPECT_NEAR(started[i].y, 10.0f, 1e-3f);
        // Less what one tick of gravity and of the contacts they were leaving did.
        EXPECT_NEAR(stopped[i].y, 0.0f, 0.5f);
    }
}

TEST_F(WindowJolt, MoveWhileStoppedJoltsNothing) {
    TickMovingBy(0, 0);
    TickMovingBy(0, 0);
    rig.Demo().Stop();
    place.X += 300; // dragged across the screen while frozen
    rig.Clock().AdvanceSeconds(2.0);
    rig.Demo().Start();
    TickMovingBy(0, 0);
    TickMovingBy(0, 0);
    EXPECT_EQ(AwakeBodies(World()), 0);
}

TEST_F(WindowJolt, PlaceUnknownJoltsNothing) {
    place.Known = false;
    for (int i = 0; i < 10; ++i)
        TickMovingBy(i % 2 ? 40.0 : -40.0, 0);
    EXPECT_EQ(AwakeBodies(World()), 0);
}

// A window whose place the demo reads but which never moves, or never tells, leaves every step
// exactly as it is without one.
TEST(WindowJoltUntouched, StepsBitForBitAsWithoutAWindow) {
    TManualWindowPlace still, silent;
    silent.Known = false;
    std::vector<std::unique_ptr<TDemoRig>> rigs;
    for (const TWindowPlace* place :
         {static_cast<const TWindowPlace*>(nullptr), static_cast<const TWindowPlace*>(&still),
          static_cast<const TWindowPlace*>(&silent)}) {
        rigs.push_back(std::make_unique<TDemoRig>());
        rigs.back()->AddStartLayout();
        rigs.back()->Demo().SetWindowPlace(place);
        rigs.back()->Demo().Start();
    }
    for (int tick = 0; tick < 800; ++tick) {
        for (auto& rig : rigs)
            ASSERT_TRUE(rig->Tick());
        for (std::size_t r = 1; r < rigs.size(); ++r) {
            for (std::size_t w = 0; w < rigs[0]->Widgets().size(); ++w) {
                const b2Body& a = *BodyOf(*rigs[0]->Widgets()[w]);
                const b2Body& b = *BodyOf(*rigs[r]->Widgets()[w]);
                ASSERT_EQ(a.GetPosition(), b.GetPosition()) << "rig " << r << " tick " << tick;
                ASSERT_EQ(a.GetAngle(), b.GetAngle()) << "rig " << r << " tick " << tick;
                ASSERT_EQ(a.GetLinearVelocity(), b.GetLinearVelocity());
                ASSERT_EQ(a.IsAwake(), b.IsAwake());
            }
        }
    }
}

} // namespace
