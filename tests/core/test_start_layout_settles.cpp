// SPDX-License-Identifier: MIT
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TNamedCase.h"
#include "TStartLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

// The window's eleven widgets at 800 x 600 px, let go and ticked every 15 ms as the timer would:
// they must pile up on the floor and come to rest inside the walls, and a long pause (the window
// left alone for an hour, then started) must not throw them out or break the numbers.

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWallTolerancePx = 0.5; // the engine lets contacts sink by ~0.05 px
constexpr float kRestSpeed = 0.01f;      // m/s and rad/s

struct TRestFigures {
    int Asleep = 0;
    int Supported = 0;          // bodies touching a wall or another box
    float MaxSpeed = 0;         // m/s, over awake bodies
    float MaxAngularSpeed = 0;  // rad/s, over awake bodies
    double WorstMarginPx = 1e9; // smallest distance of a widget corner inside the screen edges
    bool AllFinite = true;
};

class StartLayoutTest : public ::testing::Test {
protected:
    StartLayoutTest() {
        rig.AddStartLayout();
        rig.Demo().Start();
    }

    TRestFigures Measure() const {
        TRestFigures f;
        for (const auto& w : rig.Widgets()) {
            const b2Body& body = *BodyOf(*w);
            const float speed = body.GetLinearVelocity().Length();
            const float spin = std::abs(body.GetAngularVelocity());
            f.AllFinite = f.AllFinite && std::isfinite(speed) && std::isfinite(spin) &&
                          std::isfinite(w->GetPositionX()) && std::isfinite(w->GetPositionY()) &&
                          std::isfinite(w->GetRotationAngle());
            if (body.IsAwake()) {
                f.MaxSpeed = std::max(f.MaxSpeed, speed);
                f.MaxAngularSpeed = std::max(f.MaxAngularSpeed, spin);
            } else {
                ++f.Asleep;
            }
            f.WorstMarginPx = std::min(f.WorstMarginPx, CornerMargin(*w));
            for (const b2ContactEdge* e = body.GetContactList(); e != nullptr; e = e->next) {
                if (e->contact->IsTouching()) {
                    ++f.Supported;
                    break;
                }
            }
        }
        return f;
    }

    // How far the widget's turned rectangle, as drawn, keeps inside the screen area (negative if
    // a corner pokes out).
    static double CornerMargin(const TControl& w) {
        const double cx = w.GetPositionX() + w.GetWidth() / 2.0;
        const double cy = w.GetPositionY() + w.GetHeight() / 2.0;
        const double turn = w.GetRotationAngle() * kPi / 180.0; // clockwise on screen, y down
        double margin = 1e9;
        for (const double sx : {-0.5, 0.5}) {
            for (const double sy : {-0.5, 0.5}) {
                const double dx = sx * w.GetWidth();
                const double dy = sy * w.GetHeight();
                const double x = cx + dx * std::cos(turn) - dy * std::sin(turn);
                const double y = cy + dx * std::sin(turn) + dy * std::cos(turn);
                margin = std::min({margin, x, TStartLayout::kScreenWidth - x, y,
                                   TStartLayout::kScreenHeight - y});
            }
        }
        return margin;
    }

    static void Print(const char* when, const TRestFigures& f) {
        std::cout << when << ": " << f.Asleep << "/11 asleep, " << f.Supported
                  << "/11 touching something, awake max " << f.MaxSpeed << " m/s and "
                  << f.MaxAngularSpeed << " rad/s, worst corner margin " << f.WorstMarginPx
                  << " px\n";
    }

    // At rest means on something, not merely asleep: a body can fall asleep in mid-air.
    static void ExpectAtRestInside(const TRestFigures& f) {
        EXPECT_TRUE(f.AllFinite);
        EXPECT_EQ(f.Supported, 11);
        EXPECT_LT(f.MaxSpeed, kRestSpeed);
        EXPECT_LT(f.MaxAngularSpeed, kRestSpeed);
        EXPECT_GT(f.WorstMarginPx, -kWallTolerancePx);
    }

    TDemoRig rig;
};

TEST_F(StartLayoutTest, ComesToRestInsideTheWallsWithinAMinute) {
    ASSERT_TRUE(rig.RunFor(60.0));
    const TRestFigures f = Measure();
    Print("after 60 s", f);
    ExpectAtRestInside(f);

    // Resting widgets are still written back on every tick.
    for (const auto& w : rig.Widgets())
        w->Writes = 0;
    ASSERT_TRUE(rig.Tick());
    for (const auto& w : rig.Widgets())
        EXPECT_EQ(w->Writes, 3);
}

// An hour passes between two ticks, at some moment of the fall; the next tick makes one step of
// 3600 s, which the engine's per-step translation limit and continuous collision must absorb.
struct TPauseCase : TNamedCase<TPauseCase> {
    double RunBeforePauseSeconds;
};

class LongPause : public StartLayoutTest, public ::testing::WithParamInterface<TPauseCase> {};

TEST_P(LongPause, NextTickKeepsEveryBoxFiniteAndInside) {
    ASSERT_TRUE(rig.RunFor(GetParam().RunBeforePauseSeconds));
    rig.Clock().AdvanceSeconds(3600.0);
    ASSERT_TRUE(rig.Fire());
    const TRestFigures afterPause = Measure();
    Print("right after the pause", afterPause);
    EXPECT_TRUE(afterPause.AllFinite);
    EXPECT_GT(afterPause.WorstMarginPx, -kWallTolerancePx);

    ASSERT_TRUE(rig.RunFor(60.0));
    const TRestFigures later = Measure();
    Print("a minute later", later);
    EXPECT_TRUE(later.AllFinite);
    EXPECT_GT(later.WorstMarginPx, -kWallTolerancePx);
}

INSTANTIATE_TEST_SUITE_P(, LongPause,
                         ::testing::Values(TPauseCase{"AfterSettling", 60.0},
                                           TPauseCase{"BeforeTheFirstTick", 0.0},
                                           TPauseCase{"MidFall", 0.3}),
                         CaseName);

// A step of 200 s or more (the engine's 2-m translation limit over its 0.01-m/s sleep tolerance)
// leaves every falling box crawling, and the engine would put it to sleep in mid-air for good.
// Showing the window and waiting over three minutes before the first start is enough. Whatever
// the pause, the boxes must still come down and settle.
class PauseBeforeTheFirstTick : public StartLayoutTest,
                                public ::testing::WithParamInterface<double> {};

TEST_P(PauseBeforeTheFirstTick, BoxesInMidAirStillFallAndSettle) {
    rig.Clock().AdvanceSeconds(GetParam());
    ASSERT_TRUE(rig.Fire());
    ASSERT_TRUE(rig.RunFor(60.0));
    const TRestFigures f = Measure();
    Print("a minute after the first tick", f);
    ExpectAtRestInside(f);
}

INSTANTIATE_TEST_SUITE_P(, PauseBeforeTheFirstTick,
                         ::testing::Values(0.5, 99.0, 101.0, 199.0, 201.0, 3600.0),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

} // namespace
