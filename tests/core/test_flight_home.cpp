// SPDX-License-Identifier: MIT
// Flying home: every widget reaches its home upright in the flight's time, turning the shorter
// way, easing in and out, following homes that move on the way.
#include "TFakeControl.h"
#include "TFlightHome.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kT0 = 100.0; // s, an arbitrary clock reading

// How a widget turned by Start degrees turns on its way home.
struct TTurnCase : TNamedCase<TTurnCase> {
    float Start;    // degrees
    double Halfway; // degrees, at half the flight
};

class FlightTurn : public ::testing::TestWithParam<TTurnCase> {};

TEST_P(FlightTurn, TurnsUprightTheShorterWay) {
    TFakeControl w(10, 20, 100, 26);
    w.SetRotationAngle(GetParam().Start);
    TFlightHome flight;
    flight.Begin(kT0, {&w});
    EXPECT_FALSE(flight.Step(kT0 + TFlightHome::kDuration / 2, {{10, 20}}));
    EXPECT_NEAR(w.GetRotationAngle(), GetParam().Halfway, 1e-3);
    EXPECT_TRUE(flight.Step(kT0 + TFlightHome::kDuration, {{10, 20}}));
    EXPECT_EQ(w.GetRotationAngle(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    , FlightTurn,
    ::testing::Values(TTurnCase{"Upright", 0, 0}, TTurnCase{"QuarterClockwise", 90, 45},
                      TTurnCase{"ThreeQuartersBackAQuarter", 270, -45},
                      TTurnCase{"ManyTurns", 725, 2.5}, TTurnCase{"ManyTurnsBack", -725, -2.5},
                      TTurnCase{"HalfTurn", 180, 90}, TTurnCase{"HalfTurnBack", -180, 90},
                      TTurnCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    CaseName);

TEST(FlightHome, EasesAlongTheWayAndLandsExactly) {
    TFakeControl w(0.1f, 300, 50, 20);
    TFlightHome flight;
    flight.Begin(kT0, {&w});
    const TFlightHome::THome home{400.3, 0.7};
    double previous = 0.1;
    double previousStep = 0.0;
    int ticks = 0;
    // At the tick rate, 15 ms apart: 27 ticks cover the 0.4 s.
    for (bool over = false; !over;) {
        ASSERT_LT(++ticks, 100);
        const double t = ticks * 0.015;
        over = flight.Step(kT0 + t, {home});
        const double step = w.GetPositionX() - previous;
        EXPECT_GE(step, 0.0) << "never back, t=" << t;
        if (t < TFlightHome::kDuration / 2) {
            EXPECT_GT(step, previousStep) << "speeds up in the first half, t=" << t;
        } else if (t > TFlightHome::kDuration / 2 + 0.015 && !over) {
            EXPECT_LT(step, previousStep) << "slows down in the second half, t=" << t;
        }
        previous = w.GetPositionX();
        previousStep = step;
    }
    EXPECT_EQ(ticks, 27);
    EXPECT_EQ(w.GetPositionX(), 400.3f);
    EXPECT_EQ(w.GetPositionY(), 0.7f);
    EXPECT_EQ(w.GetRotationAngle(), 0.0f);
}

TEST(FlightHome, FollowsAHomeThatMovesOnTheWay) {
    TFakeControl w(0, 0, 50, 20);
    TFlightHome flight;
    flight.Begin(kT0, {&w});
    flight.Step(kT0 + 0.2, {{100, 100}});
    EXPECT_NEAR(w.GetPositionX(), 50, 1e-4); // half way at half time
    // The layout moved the home: the rest of the way leads there.
    flight.Step(kT0 + 0.3, {{300, 100}});
    EXPECT_NEAR(w.GetPositionX(), 300 * 0.84375, 1e-3);
    EXPECT_TRUE(flight.Step(kT0 + 0.5, {{300, 100}}));
    EXPECT_EQ(w.GetPositionX(), 300.0f);
}

TEST(FlightHome, ForgottenWidgetsAreLeftAlone) {
    TFakeControl a(0, 0, 10, 10), b(0, 0, 10, 10);
    TFlightHome flight;
    flight.Begin(kT0, {&a, &b});
    flight.Forget(a);
    ASSERT_EQ(flight.Controls().size(), 1u);
    EXPECT_TRUE(flight.Step(kT0 + 1.0, {{50, 60}}));
    EXPECT_EQ(a.Writes, 0);
    EXPECT_EQ(b.GetPositionX(), 50.0f);
    flight.Forget(b);
    EXPECT_FALSE(flight.IsFlying());
}

TEST(FlightHome, MissingHomeKeepsTheWidgetWhereItIs) {
    TFakeControl a(5, 6, 10, 10), b(7, 8, 10, 10);
    b.SetRotationAngle(30);
    TFlightHome flight;
    flight.Begin(kT0, {&a, &b});
    EXPECT_TRUE(flight.Step(kT0 + 1.0, {{50, 60}}));
    EXPECT_EQ(b.GetPositionX(), 7.0f);
    EXPECT_EQ(b.GetPositionY(), 8.0f);
    EXPECT_EQ(b.GetRotationAngle(), 0.0f);
}

TEST(FlightHome, ClockGoingBackOrBrokenIsNoHarm) {
    TFakeControl w(100, 100, 10, 10);
    TFlightHome flight;
    flight.Begin(kT0, {&w});
    EXPECT_FALSE(flight.Step(kT0 - 5.0, {{0, 0}}));
    EXPECT_EQ(w.GetPositionX(), 100.0f);
    EXPECT_TRUE(flight.Step(std::numeric_limits<double>::quiet_NaN(), {{0, 0}}));
    EXPECT_EQ(w.GetPositionX(), 0.0f);
}

} // namespace
