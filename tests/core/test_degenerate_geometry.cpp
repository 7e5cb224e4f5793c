// SPDX-License-Identifier: MIT
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TManualClock.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Hidden or collapsed widgets and minimised windows hand the engine boxes of zero or tiny extent.
// Debian's Box2D keeps its asserts, so a zero-area box would abort the program; these cases must
// neither abort nor ever produce a NaN.

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectAllFinite(const b2World& world) {
    for (const b2Body* b : BodiesOldestFirst(world))
        EXPECT_TRUE(IsFinite(*b)) << "body at (" << b->GetPosition().x << ", " << b->GetPosition().y
                                  << ")";
}

struct TBoxCase : TNamedCase<TBoxCase> {
    float HalfX, HalfY;           // as asked for, m
    float ShapeHalfX, ShapeHalfY; // as built, m
};

class DegenerateBox : public ::testing::TestWithParam<TBoxCase> {};

TEST_P(DegenerateBox, BuildsAndStepsWithoutNaN) {
    const TBoxCase& c = GetParam();
    TManualClock clock;
    auto sim = TCustomSimulation::Create<TSimulationFmxCtrls>(clock);
    sim->AddBoundaryBox(0, -0.5f, 20, 0.5f); // floor
    sim->AddBoundaryBox(3, 1, c.HalfX, c.HalfY);
    const b2Body& wall = *sim->World().GetBodyList();
    const b2Body& box =
        *BodyFromHandle(sim->AddDynamicBox(0, 1, c.HalfX, c.HalfY, nullptr, 0, 0.7f, 0.5f));
    sim->AddDynamicBox(0.2f, 3, 1, 0.5f, nullptr, 0, 0.7f, 0.5f); // lands on the thin box
    sim->AddDynamicBox(3.2f, 3, 1, 0.5f, nullptr, 0, 0.7f, 0.5f); // lands on the thin wall

    for (const b2Body* b : {&wall, &box}) {
        EXPECT_EQ(HalfExtents(*b).x, c.ShapeHalfX);
        EXPECT_EQ(HalfExtents(*b).y, c.ShapeHalfY);
    }
    EXPECT_GT(box.GetMass(), 0.0f);

    for (int i = 0; i < 400; ++i) {
        clock.AdvanceMilliseconds(15);
        sim->DoStep();
    }
    ExpectAllFinite(sim->World());
}

constexpr float kMin = TSimulationFmxCtrls::kMinHalfExtent;

INSTANTIATE_TEST_SUITE_P(, DegenerateBox,
                         ::testing::Values(TBoxCase{"Zero", 0, 0, kMin, kMin},
                                           TBoxCase{"ZeroWidth", 0, 0.95f, kMin, 0.95f},
                                           TBoxCase{"ZeroHeight", 6, 0, 6, kMin},
                                           TBoxCase{"Tiny", 1e-6f, 1e-6f, kMin, kMin},
                                           TBoxCase{"AtTheMinimum", kMin, kMin, kMin, kMin},
                                           TBoxCase{"JustAboveTheMinimum", 0.0011f, 0.05f, 0.0011f,
                                                    0.05f},
                                           TBoxCase{"Negative", -1, 0.5f, kMin, 0.5f},
                                           TBoxCase{"NaN", kNaN, kNaN, kMin, kMin},
                                           TBoxCase{"NaNHeight", 6, kNaN, 6, kMin}),
                         CaseName);

// Collapsed or minimised screen areas, with the start layout and two collapsed widgets registered
// on top, ticked for six seconds.
struct TScreenCase : TNamedCase<TScreenCase> {
    double Width, Height; // px
};

class DegenerateScreen : public ::testing::TestWithParam<TScreenCase> {};

TEST_P(DegenerateScreen, TicksWithoutNaN) {
    const TScreenCase& c = GetParam();
    TDemoRig rig;
    rig.Demo().AddScreenSize(c.Width, c.Height);
    rig.AddStartWidgets();
    rig.AddWidget(100, 100, 0, 19);  // collapsed sideways
    rig.AddWidget(200, 100, 120, 0); // collapsed upwards
    EXPECT_EQ(rig.Demo().GetSimulation().World().GetBodyCount(),
              4 + static_cast<int>(rig.Widgets().size()));

    rig.Demo().Start();
    ASSERT_TRUE(rig.RunFor(6.0));

    ExpectAllFinite(rig.Demo().GetSimulation().World());
    for (const auto& w : rig.Widgets()) {
        EXPECT_TRUE(std::isfinite(w->GetPositionX()));
        EXPECT_TRUE(std::isfinite(w->GetPositionY()));
        EXPECT_TRUE(std::isfinite(w->GetRotationAngle()));
    }
}

INSTANTIATE_TEST_SUITE_P(, DegenerateScreen,
                         ::testing::Values(TScreenCase{"Empty", 0, 0},
                                           TScreenCase{"NoWidth", 0, 600},
                                           TScreenCase{"NoHeight", 800, 0},
                                           TScreenCase{"OnePixel", 1, 1},
                                           TScreenCase{"Normal", 800, 600}),
                         CaseName);

} // namespace
