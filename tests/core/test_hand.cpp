// SPDX-License-Identifier: MIT
// The hand: a widget picked up at a point follows the pointer like a held object, stays within
// the walls, and flies on with the hand's speed when let go. Nothing of the hand is in the world
// until the first grab, and nothing of it outlives a grab's end or its world.
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "THand.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kScale = TFmxPhysicsDemo::kPixelsPerMeter;
constexpr int kButton4 = 7; // the start layout's index of the 100 x 26 px button

struct TPoint {
    double X, Y; // px, screen convention
};

// The eleven widgets of the window at rest on the floor of an 800 x 600 window, running.
class HandTest : public ::testing::Test {
protected:
    HandTest() {
        rig.AddStartLayout();
        demo.Start();
        EXPECT_TRUE(rig.RunFor(15.0));
    }

    const b2World& World() const { return demo.GetSimulation().World(); }
    TFakeControl& Button() { return *rig.Widgets()[kButton4]; }

    // A point of a widget as it lies now, given in the widget's own unturned pixels.
    static TPoint PointOf(const TControl& w, double localX, double localY) {
        const double turn = w.GetRotationAngle() * kPi / 180.0; // clockwise on screen
        const double dx = localX - w.GetWidth() / 2.0, dy = localY - w.GetHeight() / 2.0;
        return {w.GetPositionX() + w.GetWidth() / 2.0 + dx * std::cos(turn) - dy * std::sin(turn),
                w.GetPositionY() + w.GetHeight() / 2.0 + dx * std::sin(turn) + dy * std::cos(turn)};
    }

    // Where the held point of the held widget is now, on the screen.
    TPoint HeldPoint() const {
        const b2Joint* joint = World().GetJointList();
        EXPECT_NE(joint, nullptr);
        const b2Vec2 p = joint ? joint->GetAnchorB() : b2Vec2(0, 0);
        return {p.x * kScale + 400.0, 300.0 - p.y * kScale};
    }

    static double Distance(TPoint a, TPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

    // How far the widget's turned rectangle keeps inside the window (negative: pokes out), px.
    static double MarginInside(const TControl& w) {
        double margin = 1e9;
        for (const double x : {0.0, static_cast<double>(w.GetWidth())})
            for (const double y : {0.0, static_cast<double>(w.GetHeight())}) {
                const TPoint p = PointOf(w, x, y);
                margin = std::min({margin, p.X, 800.0 - p.X, p.Y, 600.0 - p.Y});
            }
        return margin;
    }

    // Moves the hand in a straight line at `speed` px/s for `seconds`, a tick at a time.
    void Drag(TPoint& hand, double speedX, double speedY, double seconds) {
        const int ticks = static_cast<int>(std::lround(seconds / 0.015));
        for (int i = 0; i < ticks; ++i) {
            hand.X += speedX * 0.015;
            hand.Y += speedY * 0.015;
            demo.MoveGrab(static_cast<float>(hand.X), static_cast<float>(hand.Y));
            ASSERT_TRUE(rig.Tick());
        }
    }

    // Holds the hand still at `hand` for `seconds`.
    void Hold(TPoint hand, double seconds) { Drag(hand, 0, 0, seconds); }

    bool GrabAt(TControl& w, TPoint p) {
        return demo.Grab(w, static_cast<float>(p.X), static_cast<float>(p.Y));
    }

    TDemoRig rig;
    TFmxPhysicsDemo& demo = rig.Demo();
};

TEST_F(HandTest, NothingOfTheHandIsInTheWorldUntilTheFirstGrab) {
    EXPECT_EQ(World().GetBodyCount(), 4 + 11);
    EXPECT_EQ(World().GetJointCount(), 0);
    EXPECT_FALSE(demo.IsGrabbing());
    demo.MoveGrab(10, 10);
    demo.Release();
    EXPECT_EQ(World().GetBodyCount(), 4 + 11);

    ASSERT_TRUE(GrabAt(Button(), PointOf(Button(), 80, 13)));
    EXPECT_TRUE(demo.IsGrabbing());
    EXPECT_EQ(demo.GetGrabbedControl(), &Button());
    EXPECT_EQ(World().GetJointCount(), 1);
    EXPECT_EQ(World().GetBodyCount(), 4 + 11 + 1); // the hand's ground, which has no fixture

    demo.Release();
    EXPECT_FALSE(demo.IsGrabbing());
    EXPECT_EQ(demo.GetGrabbedControl(), nullptr);
    EXPECT_EQ(World().GetJointCount(), 0);
}

// Who may be picked up, and when.
struct TGrabCase : TNamedCase<TGrabCase> {
    bool Running;
    bool Registered;
    float X, Y; // px; the pressed point, or NaN
    bool Grabbed;
};

class GrabWho : public HandTest, public ::testing::WithParamInterface<TGrabCase> {};

TEST_P(GrabWho, OnlyARegisteredWidgetWhileRunning) {
    const TGrabCase& c = GetParam();
    TFakeControl stranger(300, 300, 50, 20); // a widget the demo does not know
    if (!c.Running)
        demo.Stop();
    TControl& target = c.Registered ? static_cast<TControl&>(Button()) : stranger;
    EXPECT_EQ(demo.Grab(target, c.X, c.Y), c.Grabbed);
    EXPECT_EQ(demo.IsGrabbing(), c.Grabbed);
    EXPECT_EQ(World().GetJointCount(), c.Grabbed ? 1 : 0);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(, GrabWho,
                         ::testing::Values(TGrabCase{"Running", true, true, 120, 580, true},
                                           TGrabCase{"Stopped", false, true, 120, 580, false},
                                           TGrabCase{"NotRegistered", true, false, 320, 310, false},
                                           TGrabCase{"NotANumber", true, true, kNaN, 580, false}),
                         CaseName);

TEST_F(HandTest, HeldPointFollowsTheHandWithinAFewTicks) {
    TControl& button = Button();
    TPoint hand = PointOf(button, 80, 13);
    ASSERT_TRUE(GrabAt(button, hand));
    // Up from the floor, then about the window at 400 px/s; a few ticks after each stop the held
    // point is where the hand is.
    for (const TPoint to : {TPoint{400, 250}, TPoint{150, 120}, TPoint{650, 300}}) {
        const double length = Distance(hand, to);
        Drag(hand, (to.X - hand.X) / length * 400, (to.Y - hand.Y) / length * 400, length / 400);
        hand = to;
        demo.MoveGrab(static_cast<float>(to.X), static_cast<float>(to.Y));
        Hold(hand, 0.3); // 20 ticks
        EXPECT_LT(Distance(HeldPoint(), hand), 3.0) << "hand at " << hand.X << ", " << hand.Y;
    }
    // It is held by the pressed point, not by its centre: held off-centre, it swings about that
    // point and comes to hang below it.
    Hold({400, 250}, 8.0);
    const TPoint centre = PointOf(button, 50, 13);
    EXPECT_GT(centre.Y - 250, 28.0) << "the centre should hang 30 px below the held point";
    EXPECT_LT(std::abs(centre.X - 400), 5.0);
}

TEST_F(HandTest, SteadyDragTrailsByTheSpringsLag) {
    // A spring of angular frequency w and damping ratio z that pulls a body through a damper on
    // its own velocity trails a steady hand by 2 z v / w.
    const double speed = 500.0; // px/s
    const double w = 2 * kPi * THand::kFrequency;
    const double lag = 2 * THand::kDampingRatio * speed / w; // 22.3 px
    ASSERT_TRUE(GrabAt(Button(), PointOf(Button(), 50, 13)));
    TPoint hand{100, 200};
    demo.MoveGrab(100, 200);
    Hold(hand, 1.5);
    Drag(hand, speed, 0, 1.0);
    const TPoint held = HeldPoint();
    EXPECT_NEAR(hand.X - held.X, lag, 1.0);
    EXPECT_NEAR(held.Y, hand.Y, 2.0);
}

TEST_F(HandTest, ReleaseThrowsAtTheHandsSpeed) {
    TControl& button = Button();
    ASSERT_TRUE(GrabAt(button, PointOf(button, 50, 13)));
    TPoint hand{100, 300};
    demo.MoveGrab(100, 300);
    Hold(hand, 1.5);
    Drag(hand, 800, -200, 0.5);
    demo.Release();
    EXPECT_EQ(World().GetJointCount(), 0);
    const b2Vec2 v = BodyOf(button)->GetLinearVelocity(); // m/s, y up
    EXPECT_NEAR(v.x * kScale, 800, 80);
    EXPECT_NEAR(v.y * kScale, 200, 40);

    // Let go, it flies on towards the right wall rather than stopping where it was let go.
    const double xAtRelease = PointOf(button, 50, 13).X;
    ASSERT_TRUE(rig.RunFor(0.2));
    EXPECT_GT(PointOf(button, 50, 13).X - xAtRelease, 100.0);
}

// Wherever the pointer goes, the held widget stays inside the walls.
struct TOutsideCase : TNamedCase<TOutsideCase> {
    double X, Y; // the hand, px
};

class HandOutside : public HandTest, public ::testing::WithParamInterface<TOutsideCase> {};

TEST_P(HandOutside, WidgetStaysInsideTheWalls) {
    TControl& button = Button();
    ASSERT_TRUE(GrabAt(button, PointOf(button, 90, 5)));
    const TPoint hand{GetParam().X, GetParam().Y};
    for (int i = 0; i < 200; ++i) {
        demo.MoveGrab(static_cast<float>(hand.X), static_cast<float>(hand.Y));
        ASSERT_TRUE(rig.Tick());
        ASSERT_GT(MarginInside(button), -0.5) << "tick " << i;
    }
    // The hand itself stays within the walls, not only the widget they stop.
    const b2Vec2 target = static_cast<const b2MouseJoint*>(World().GetJointList())->GetTarget();
    EXPECT_GE(target.x * kScale + 400, 0.0f);
    EXPECT_LE(target.x * kScale + 400, 800.0f);
    EXPECT_GE(300 - target.y * kScale, 0.0f);
    EXPECT_LE(300 - target.y * kScale, 600.0f);
    for (const auto& w : rig.Widgets())
        EXPECT_TRUE(IsFinite(*BodyOf(*w)));
}

INSTANTIATE_TEST_SUITE_P(, HandOutside,
                         ::testing::Values(TOutsideCase{"LeftOfTheWindow", -500, 300},
                                           TOutsideCase{"BelowTheWindow", 400, 900},
                                           TOutsideCase{"AboveTheWindow", 400, -300},
                                           TOutsideCase{"FarTopRight", 20000, -9000},
                                           TOutsideCase{"UnderTheToolbar", 200, 20}),
                         CaseName);

TEST_F(HandTest, StoppingLetsGo) {
    ASSERT_TRUE(GrabAt(Button(), PointOf(Button(), 50, 13)));
    demo.Stop();
    EXPECT_FALSE(demo.IsGrabbing());
    EXPECT_EQ(World().GetJointCount(), 0);
    demo.Start();
    demo.MoveGrab(400, 100);
    EXPECT_FALSE(demo.IsGrabbing());
    EXPECT_EQ(World().GetJointCount(), 0);
}

TEST_F(HandTest, AnotherGrabLetsGoOfTheFirst) {
    ASSERT_TRUE(GrabAt(Button(), PointOf(Button(), 50, 13)));
    TControl& other = *rig.Widgets()[0];
    ASSERT_TRUE(GrabAt(other, PointOf(other, 10, 10)));
    EXPECT_EQ(World().GetJointCount(), 1);
    EXPECT_EQ(demo.GetGrabbedControl(), &other);
    EXPECT_EQ(BodyOf(Button())->GetJointList(), nullptr);
    EXPECT_NE(BodyOf(other)->GetJointList(), nullptr);
}

TEST_F(HandTest, NotANumberLeavesTheHandWhereItIs) {
    ASSERT_TRUE(GrabAt(Button(), PointOf(Button(), 50, 13)));
    demo.MoveGrab(300, 200);
    const b2Vec2 target = static_cast<const b2MouseJoint*>(World().GetJointList())->GetTarget();
    demo.MoveGrab(kNaN, 100);
    demo.MoveGrab(100, std::numeric_limits<float>::infinity());
    EXPECT_EQ(static_cast<const b2MouseJoint*>(World().GetJointList())->GetTarget(), target);
}

// Every rebuild of the window destroys a demo that may be holding a widget. The joint goes with
// the old world; in the new one the widget's body is free and falls from where the hand had it.
// Under the sanitizers, anything of the hand that outlived its world would show here.
TEST(HandLifetime, RebuildDuringAGrabEndsIt) {
    TDemoRig rig;
    rig.AddStartLayout();
    rig.Demo().Start();
    TFakeControl& widget = *rig.Widgets()[0];
    const float centreX = widget.GetPositionX() + widget.GetWidth() / 2;
    const float centreY = widget.GetPositionY() + widget.GetHeight() / 2;
    ASSERT_TRUE(rig.Demo().Grab(widget, centreX, centreY));
    rig.Demo().MoveGrab(centreX, centreY);
    // Held where it was while those below fall away from under it.
    ASSERT_TRUE(rig.RunFor(1.0));
    ASSERT_TRUE(rig.Demo().IsGrabbing());
    const float heldY = widget.GetPositionY();
    ASSERT_NEAR(heldY, centreY - widget.GetHeight() / 2, 1.0);

    rig.Rebuild();
    TFmxPhysicsDemo& rebuilt = rig.Demo();
    EXPECT_FALSE(rebuilt.IsGrabbing());
    EXPECT_EQ(rebuilt.GetGrabbedControl(), nullptr);
    const b2Body& body = *BodyOf(widget);
    EXPECT_EQ(body.GetJointList(), nullptr);
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_TRUE(body.IsAwake());

    // Moving a hand that holds nothing holds nothing; the widget falls freely: after 0.3 s,
    // 3 m/s and 4.5 px down.
    rebuilt.Start();
    rebuilt.MoveGrab(centreX, centreY);
    ASSERT_TRUE(rig.RunFor(0.3));
    EXPECT_EQ(rebuilt.GetSimulation().World().GetJointCount(), 0);
    EXPECT_NEAR(body.GetLinearVelocity().y, -3.0f, 0.1f);
    EXPECT_GT(widget.GetPositionY(), heldY + 4.0f);
}

// Destroying a demo while it holds a widget touches no widget: each stays where the last tick
// put it, the held one too.
TEST(HandLifetime, DestroyingTheDemoWhileHoldingLeavesTheWidgetsBe) {
    TDemoRig rig;
    rig.AddStartLayout();
    rig.Demo().Start();
    TFakeControl& widget = *rig.Widgets()[3];
    ASSERT_TRUE(rig.Demo().Grab(widget, widget.GetPositionX() + 5, widget.GetPositionY() + 5));
    rig.Demo().MoveGrab(700, 100);
    ASSERT_TRUE(rig.RunFor(0.1));
    ASSERT_NE(widget.GetRotationAngle(), 0.0f); // swung by the hand

    struct TPose {
        float X, Y, Angle;
    };
    std::vector<TPose> before;
    for (const auto& w : rig.Widgets())
        before.push_back({w->GetPositionX(), w->GetPositionY(), w->GetRotationAngle()});
    // Between two ticks, as a window's rebuild comes.
    rig.Clock().AdvanceMilliseconds(TDemoRig::kTickMilliseconds / 2);
    rig.Rebuild();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const TFakeControl& w = *rig.Widgets()[i];
        EXPECT_EQ(w.GetPositionX(), before[i].X) << "widget " << i;
        EXPECT_EQ(w.GetPositionY(), before[i].Y) << "widget " << i;
        EXPECT_EQ(w.GetRotationAngle(), before[i].Angle) << "widget " << i;
    }
}

} // namespace
