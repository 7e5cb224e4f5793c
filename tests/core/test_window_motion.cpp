// SPDX-License-Identifier: MIT
// A window moved on the screen jolts what lies in it: the change of its velocity, capped, is taken
// off every dynamic body. The window's places reach the program at the window manager's rate, not
// at the tick's: between two ticks come none, one or several. A still or steadily moving window
// does nothing at any rate; a start, a stop and a reversal jolt once each, by the change of
// velocity; a window that never moves leaves the world exactly as it would be without one.
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TManualWindowPlace.h"
#include "TNamedCase.h"
#include "TWindowMotion.h"
#include "TWindowPlaceLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

void PrintTo(const b2Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kMicroseconds = 1'000'000; // per second
constexpr double kScale = TFmxPhysicsDemo::kPixelsPerMeter;

// ---- The estimator alone -------------------------------------------------------------------

// A place arriving (Tick false) or a tick asking for the change since the previous one.
struct TStep {
    double Time;         // s
    double X = 0, Y = 0; // px: the place, or the change of velocity the tick should see (px/s)
    bool Tick = false;
};

TStep Place(double time, double x, double y = 0) {
    return {time, x, y, false};
}
TStep Tick(double time, double changeX = 0, double changeY = 0) {
    return {time, changeX, changeY, true};
}

// Places every `interval` s from `from` to `to`, at `velocity` px/s along x from x0, with a tick
// 5 ms after each.
std::vector<TStep> Steady(double from, double to, double interval, double x0, double velocity) {
    std::vector<TStep> steps;
    for (double t = from; t <= to + 1e-9; t += interval) {
        steps.push_back(Place(t, x0 + velocity * (t - from)));
        steps.push_back(Tick(t + 0.005));
    }
    return steps;
}

std::vector<TStep> Join(std::initializer_list<std::vector<TStep>> parts) {
    std::vector<TStep> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct TMotionCase : TNamedCase<TMotionCase> {
    std::vector<TStep> Steps; // after a restart at time 0
};

class WindowMotionSteps : public ::testing::TestWithParam<TMotionCase> {};

TEST_P(WindowMotionSteps, ReportTheChangeOfVelocity) {
    TWindowMotion motion;
    motion.Restart(0.0);
    const auto& steps = GetParam().Steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TStep& s = steps[i];
        if (!s.Tick) {
            motion.Arrive(s.Time, s.X, s.Y);
            continue;
        }
        const TWindowMotion::TVelocity change = motion.TakeChange(s.Time);
        EXPECT_NEAR(change.X, s.X, 1e-6) << "tick at " << s.Time << " s (step " << i << ")";
        EXPECT_NEAR(change.Y, s.Y, 1e-6) << "tick at " << s.Time << " s (step " << i << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , WindowMotionSteps,
    ::testing::Values(
        TMotionCase{"StillAndSilent", {Tick(0.015), Tick(0.03), Tick(1.0), Tick(100.0)}},
        // Already moving when followed: the first velocity is where it was going, no change.
        TMotionCase{"SteadyFromTheStart", Steady(0.01, 1.0, 0.016, 5, -250)},
        // Ticks in the same window between places: they see nothing new, which is no stop.
        TMotionCase{"TicksBetweenPlaces",
                    {Place(0.01, 0), Place(0.04, 3), Place(0.07, 6), Tick(0.075), Tick(0.09),
                     Tick(0.105), Tick(0.12), Place(0.13, 12), Tick(0.135)}},
        // Reported again where it stands, a window at rest is still at rest.
        TMotionCase{"SamePlaceAgain",
                    {Tick(0.1), Place(0.2, 7, 7), Place(0.21, 7, 7), Place(0.25, 7, 7),
                     Place(0.27, 7, 7), Tick(0.28)}},
        // At rest (known once silent), then 100 px/s from 1 s: the change is known once the new
        // stretch lasts 50 ms, and is the whole new velocity.
        TMotionCase{"Starts",
                    {Tick(0.2), Place(1.016, 1.6), Place(1.032, 3.2), Place(1.048, 4.8),
                     Place(1.064, 6.4), Tick(1.065), Place(1.080, 8.0), Tick(1.085, 100)}},
        // 100 px/s down, places every 16 ms: a stop once silent for 180 ms, longer than a loaded
        // machine's window manager stalls a steady move.
        TMotionCase{"StopsOnceSilent",
                    Join({{Tick(0.005)},
                          {Place(0.010, 0, 0), Place(0.026, 0, 1.6), Place(0.042, 0, 3.2),
                           Place(0.058, 0, 4.8), Place(0.074, 0, 6.4)},
                          {Tick(0.08), Tick(0.12), Tick(0.25), Tick(0.26, 0, -100), Tick(0.3)}})},
        // Places every 100 ms: silent for the interval and twice as long again, 300 ms.
        TMotionCase{
            "SilenceScalesWithTheInterval",
            Join({Steady(0.01, 0.61, 0.1, 0, 30), {Tick(0.61 + 0.29), Tick(0.61 + 0.31, -30)}})},
        // Places every 20 ms, held up once for 100 ms by a stalled window system, the next one
        // carrying the moves made meanwhile: no stop then, and later a stop only after a silence
        // longer than that (20 ms and twice 99.8 ms, the lateness seen fading).
        TMotionCase{"SilenceScalesWithTheLateness",
                    Join({Steady(0.01, 0.17, 0.02, 0, 100),
                          {Tick(0.24), Place(0.27, 26), Tick(0.275)},
                          Steady(0.29, 0.35, 0.02, 28, 100),
                          {Tick(0.45), Tick(0.565), Tick(0.575, -100)}})},
        // 200 px/s right, turned back at 0.5 s: known once the stretch past the turn lasts 50 ms,
        // one change of -400.
        TMotionCase{"Reverses",
                    Join({Steady(0.004, 0.5, 0.016, 0, 200),
                          {Place(0.516, 99.2 - 3.2), Place(0.532, 99.2 - 6.4),
                           Place(0.548, 99.2 - 9.6), Place(0.564, 99.2 - 12.8), Tick(0.569),
                           Place(0.580, 99.2 - 16.0), Tick(0.585, -400)}})},
        // After a rest of 2 s a start is measured from its own places, not over the rest.
        TMotionCase{"StartsAfterALongRest",
                    Join({Steady(0.01, 0.25, 0.016, 0, 100),
                          {Tick(0.45, -100), Tick(2.0), Place(2.4, 24), Place(2.416, 24.8),
                           Place(2.432, 25.6), Place(2.448, 26.4), Tick(2.45), Place(2.464, 27.2),
                           Tick(2.465, 50)}})},
        // 100 px/s, then turning at 0.07 s and again at 0.09 s, before a stretch lasts: its
        // places and the new one give the velocity, 200 px/s.
        TMotionCase{"KeepsChangingCourse", Join({Steady(0.01, 0.07, 0.01, 0, 100),
                                                 {Place(0.08, 4), Place(0.09, 2), Tick(0.091),
                                                  Place(0.10, 8), Tick(0.101, 100)}})},
        // Places whose time does not come after the previous one's say nothing: ticks can come
        // closer than a clock resolves, and a clock can be off.
        TMotionCase{"TimeStandsStill",
                    Join({Steady(0.01, 0.07, 0.01, 0, 100),
                          {Place(0.07, 50), Place(0.065, -50), Place(0.08, 7), Tick(0.081),
                           Place(0.09, 8), Place(0.09, 20), Place(0.1, 9), Tick(0.101)}})},
        TMotionCase{"NotANumber",
                    Join({Steady(0.01, 0.07, 0.01, 0, 100),
                          {Place(0.075, kNaN), Place(kNaN, 5, 5), Place(0.077, 2, kNaN),
                           Place(0.078, std::numeric_limits<double>::infinity()), Place(0.08, 7),
                           Tick(0.081), Place(0.09, 8), Place(0.1, 9), Tick(0.101)}})}),
    CaseName);

TEST(WindowMotion, RestartForgetsTheVelocityAndEarlierPlaces) {
    TWindowMotion motion;
    motion.Restart(0.0);
    for (int i = 0; i < 10; ++i)
        motion.Arrive(0.01 + 0.01 * i, 1.0 * i, 0); // 100 px/s
    EXPECT_EQ(motion.TakeChange(0.1).X, 0.0);
    motion.Restart(0.2);
    // Places up to the restart are ignored, even when they are read after it.
    motion.Arrive(0.15, 500, 0);
    motion.Arrive(0.2, 510, 0);
    // Had it kept the velocity of 100 px/s, standing still now would be a change of -100; had it
    // kept the places, a change of speed.
    EXPECT_EQ(motion.TakeChange(0.21).X, 0.0);
    EXPECT_EQ(motion.TakeChange(1.0).X, 0.0);
    for (int i = 0; i < 7; ++i)
        motion.Arrive(1.01 + 0.01 * i, 5.0 * i, 0);
    EXPECT_NEAR(motion.TakeChange(1.08).X, 500.0, 1e-6);
}

TEST(WindowPlaceLog, KeepsTheNewestPlacesOldestFirst) {
    TWindowPlaceLog log;
    TWindowPlace::TPlace places[TWindowPlace::kCapacity];
    EXPECT_EQ(log.Take(places), 0);
    log.Add(1.0, 10, 20);
    log.Add(2.0, 11, 21);
    ASSERT_EQ(log.Take(places), 2);
    EXPECT_EQ(places[0].Time, 1.0);
    EXPECT_EQ(places[1].X, 11.0);
    EXPECT_EQ(places[1].Y, 21.0);
    EXPECT_EQ(log.Take(places), 0) << "taken places stay in the log";

    // Ten more than it holds: the ten oldest go.
    const int added = TWindowPlace::kCapacity + 10;
    for (int i = 0; i < added; ++i)
        log.Add(i, i, -i);
    ASSERT_EQ(log.Take(places), TWindowPlace::kCapacity);
    for (int i = 0; i < TWindowPlace::kCapacity; ++i) {
        EXPECT_EQ(places[i].Time, 10.0 + i);
        EXPECT_EQ(places[i].Y, -10.0 - i);
    }
}

// ---- Recorded glides -------------------------------------------------------------------------

// What a real window system delivered while the window glided at a steady rate, moved by its
// window manager or dragged by its title bar (tests/core/window_places/record.sh): places arriving
// late, two in one pass of the event loop, two moves in one place, silences of a stalled window
// manager. Each recording holds a line per place ("P TIME X Y"), per tick ("T TIME") and per
// change of the velocity meant ("M TIME VX VY"), in s, px and px/s.
struct TRecording {
    struct TLine {
        char Kind; // 'P', 'T' or 'M'
        double Time, X, Y;
    };
    std::vector<TLine> Lines;

    static TRecording Read(const std::string& path) {
        TRecording recording;
        std::ifstream file(path);
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            TLine l{};
            fields >> l.Kind >> l.Time;
            if (l.Kind != 'T')
                fields >> l.X >> l.Y;
            if (!fields || (l.Kind != 'P' && l.Kind != 'T' && l.Kind != 'M' && l.Kind != 'J'))
                ADD_FAILURE() << path << ": bad line \"" << line << "\"";
            else if (l.Kind != 'J') // what the program felt then, which the test works out anew
                recording.Lines.push_back(l);
        }
        return recording;
    }
};

std::vector<std::string> RecordingNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_WINDOW_PLACES_DIR)) {
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class RecordedGlide : public ::testing::TestWithParam<std::string> {};

// Every jolt belongs to a change of the velocity meant: it comes at most kFeel after it, the
// first at most `first` after it, and together they make the change give or take a quarter. A
// stop is known only once the window has been silent for longer than a stalled window manager
// keeps it: on a loaded machine, up to a few tenths of a second.
TEST_P(RecordedGlide, JoltsAtEachChangeAndNowhereElse) {
    constexpr double kFeel = 0.5;                                                     // s
    const double first = GetParam().find("loaded") != std::string::npos ? 0.4 : 0.25; // s
    const TRecording recording =
        TRecording::Read(std::string(VELMORA_WINDOW_PLACES_DIR "/") + GetParam() + ".txt");
    ASSERT_FALSE(recording.Lines.empty());
    struct TMark {
        double Time, X, Y; // s; the change of velocity, px/s
        double SumX = 0, SumY = 0, First = -1;
    };
    std::vector<TMark> marks;
    double vx = 0, vy = 0;
    for (const auto& l : recording.Lines) {
        if (l.Kind == 'M') {
            marks.push_back({l.Time, l.X - vx, l.Y - vy});
            vx = l.X;
            vy = l.Y;
        }
    }
    ASSERT_FALSE(marks.empty());

    TWindowMotion motion;
    motion.Restart(0.0);
    for (const auto& l : recording.Lines) {
        if (l.Kind == 'P') {
            motion.Arrive(l.Time, l.X, l.Y);
        } else if (l.Kind == 'T') {
            const TWindowMotion::TVelocity change = motion.TakeChange(l.Time);
            if (change.X == 0 && change.Y == 0)
                continue;
            auto mark = std::find_if(marks.rbegin(), marks.rend(),
                                     [&](const TMark& m) { return m.Time <= l.Time; });
            if (mark == marks.rend() || l.Time - mark->Time > kFeel ||
                (mark->X == 0 && mark->Y == 0)) {
                ADD_FAILURE() << "a jolt of (" << change.X << ", " << change.Y << ") px/s at "
                              << l.Time << " s, in a steady stretch";
                continue;
            }
            mark->SumX += change.X;
            mark->SumY += change.Y;
            if (mark->First < 0)
                mark->First = l.Time - mark->Time;
        }
    }
    for (const TMark& m : marks) {
        if (m.X == 0 && m.Y == 0)
            continue;
        SCOPED_TRACE("the change of (" + std::to_string(m.X) + ", " + std::to_string(m.Y) +
                     ") px/s at " + std::to_string(m.Time) + " s");
        EXPECT_GE(m.First, 0.0) << "not felt";
        EXPECT_LE(m.First, first) << "felt late";
        EXPECT_LE(std::hypot(m.SumX - m.X, m.SumY - m.Y), 0.25 * std::hypot(m.X, m.Y))
            << "felt as (" << m.SumX << ", " << m.SumY << ") px/s";
    }
}

INSTANTIATE_TEST_SUITE_P(, RecordedGlide, ::testing::ValuesIn(RecordingNames()),
                         [](const auto& info) { return info.param; });

// ---- Jittered runs of the demo ---------------------------------------------------------------

// The window's path: from (X0, Y0) at velocity V1 (px/s), from ChangeAt (s) at velocity V2. With
// Whole, the places are whole pixels, as window systems give them.
struct TPath {
    double V1X, V1Y, V2X, V2Y;
    double ChangeAt = 1e9;
    bool Whole = false;
    double X0 = 400.3, Y0 = 300.6;

    void At(double t, double& x, double& y) const {
        const double before = std::min(t, ChangeAt);
        const double after = std::max(t - ChangeAt, 0.0);
        x = X0 + V1X * before + V2X * after;
        y = Y0 + V1Y * before + V2Y * after;
        if (Whole) {
            x = std::round(x);
            y = std::round(y);
        }
    }
};

// When places arrive and ticks come, in µs after the run's start, each list in time order: the
// k-th place at k / rate, up to 2 ms early or late; ticks 15 ms apart, up to 3 ms more or less.
struct TSchedule {
    std::vector<std::int64_t> Arrivals, Ticks;

    TSchedule(double rateHz, double seconds, std::uint32_t seed) {
        std::mt19937 random(seed);
        const auto uniform = [&random](std::int64_t halfWidth) {
            return static_cast<std::int64_t>(random() % (2 * halfWidth + 1)) - halfWidth;
        };
        const auto end = static_cast<std::int64_t>(seconds * kMicroseconds);
        for (int k = 1;; ++k) {
            const auto t = static_cast<std::int64_t>(std::llround(k * kMicroseconds / rateHz));
            if (t > end)
                break;
            Arrivals.push_back(t + uniform(2000));
        }
        for (std::int64_t t = 15000 + uniform(3000); t <= end; t += 15000 + uniform(3000))
            Ticks.push_back(t);
    }
};

// Runs rigs in step through a schedule: the window of the first rig takes its place on the path
// at every arrival at which the place changed (a window at rest reports nothing), every rig
// ticks at every tick. All clocks read alike throughout.
class TRun {
public:
    TRun(const TSchedule& schedule, const TPath& path, TManualWindowPlace& place,
         std::vector<TDemoRig*> rigs)
        : FSchedule(schedule), FPath(path), FPlace(place), FRigs(std::move(rigs)),
          FOrigin(FRigs.front()->Clock().GetCounter()) {}

    // Runs every arrival and tick up to `seconds` after the start, calling `onTick` with the
    // tick's time (s after the start) after each tick.
    template <class TOnTick> void Until(double seconds, TOnTick onTick) {
        const auto end = static_cast<std::int64_t>(seconds * kMicroseconds);
        for (;;) {
            const bool arrival = FArrival < FSchedule.Arrivals.size();
            const bool tick = FTick < FSchedule.Ticks.size();
            const std::int64_t ta = arrival ? FSchedule.Arrivals[FArrival] : INT64_MAX;
            const std::int64_t tt = tick ? FSchedule.Ticks[FTick] : INT64_MAX;
            if (std::min(ta, tt) > end)
                return;
            SetClocks(std::min(ta, tt));
            if (ta <= tt) {
                ++FArrival;
                double x = 0, y = 0;
                FPath.At(static_cast<double>(ta) / kMicroseconds, x, y);
                if (x != FPlace.X || y != FPlace.Y)
                    FPlace.MoveTo(x, y);
            } else {
                ++FTick;
                for (TDemoRig* rig : FRigs)
                    ASSERT_TRUE(rig->Fire());
                onTick(static_cast<double>(tt) / kMicroseconds);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    void Until(double seconds) {
        Until(seconds, [](double) {});
    }

private:
    void SetClocks(std::int64_t t) {
        for (TDemoRig* rig : FRigs)
            rig->Clock().SetCounter(FOrigin + t);
    }

    const TSchedule& FSchedule;
    TPath FPath;
    TManualWindowPlace& FPlace;
    std::vector<TDemoRig*> FRigs;
    std::int64_t FOrigin;
    std::size_t FArrival = 0, FTick = 0;
};

constexpr double kRates[] = {30, 50, 60, 75, 144}; // places per second

// Names a test of a (rate, named case) row after both, as "60HzStart50".
constexpr auto RateAndCaseName = [](const auto& info) {
    return std::to_string(static_cast<int>(std::get<0>(info.param))) + "Hz" +
           std::get<1>(info.param).Name;
};

// The velocity (m/s, world) that the bodies gain when the window's changes by (dx, dy) px/s on
// the screen: the change taken off, y flipped, capped.
b2Vec2 JoltOf(double dx, double dy) {
    b2Vec2 jolt(static_cast<float>(-dx / kScale), static_cast<float>(dy / kScale));
    if (jolt.Length() > TFmxPhysicsDemo::kMaxJolt)
        jolt *= TFmxPhysicsDemo::kMaxJolt / jolt.Length();
    return jolt;
}

// The window's eleven widgets asleep on the floor of an 800 x 600 window.
void SettleStartLayout(TDemoRig& rig) {
    rig.AddStartLayout();
    rig.Demo().Start();
    ASSERT_TRUE(rig.RunFor(15.0));
    ASSERT_EQ(AwakeBodies(rig.Demo().GetSimulation().World()), 0) << "not at rest";
}

// Whether two rigs' widgets stand, turn and move exactly alike.
::testing::AssertionResult Alike(const TDemoRig& a, const TDemoRig& b) {
    for (std::size_t i = 0; i < a.Widgets().size(); ++i) {
        const b2Body& p = *BodyOf(*a.Widgets()[i]);
        const b2Body& q = *BodyOf(*b.Widgets()[i]);
        if (p.GetPosition() != q.GetPosition() || p.GetAngle() != q.GetAngle() ||
            p.GetLinearVelocity() != q.GetLinearVelocity() || p.IsAwake() != q.IsAwake())
            return ::testing::AssertionFailure() << "widget " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

// A velocity on the screen, px/s, and its name.
struct TVelocityCase : TNamedCase<TVelocityCase> {
    double X, Y;
};

constexpr TVelocityCase kSteadyVelocities[] = {
    {"Right50", 50, 0}, {"Up300", 0, -300}, {"Diagonal1000", -600, 800}, {"Right2000", 2000, 0}};

using TSteadyCase = std::tuple<double, TVelocityCase>;

class SteadyMove : public ::testing::TestWithParam<TSteadyCase> {};

// Beside the same scene in a window that never moves; the window is already moving when the demo
// starts feeling it.
TEST_P(SteadyMove, NoJoltAtAnyRate) {
    const auto& [rate, velocity] = GetParam();
    TDemoRig moved, still;
    TManualWindowPlace place(moved.Clock());
    for (TDemoRig* rig : {&moved, &still})
        ASSERT_NO_FATAL_FAILURE(SettleStartLayout(*rig));
    const TPath path{velocity.X, velocity.Y, velocity.X, velocity.Y};
    const TSchedule schedule(rate, 2.2, 7);
    TRun run(schedule, path, place, {&moved, &still});
    run.Until(0.2);
    moved.Demo().SetWindowPlace(&place);
    int ticks = 0;
    run.Until(2.2, [&](double t) {
        ++ticks;
        ASSERT_EQ(AwakeBodies(moved.Demo().GetSimulation().World()), 0) << "woke at " << t << " s";
        ASSERT_TRUE(Alike(moved, still)) << "at " << t << " s";
    });
    EXPECT_GT(ticks, 100);
}

INSTANTIATE_TEST_SUITE_P(, SteadyMove,
                         ::testing::Combine(::testing::ValuesIn(kRates),
                                            ::testing::ValuesIn(kSteadyVelocities)),
                         RateAndCaseName);

enum class TChange { Start, Stop, Reversal };

struct TChangeCase : TNamedCase<TChangeCase> {
    TChange Kind;
    double X, Y; // the velocity started, stopped or reversed, px/s
};

constexpr TChangeCase kChanges[] = {{"Start50", TChange::Start, 50, 0},
                                    {"Start120Up", TChange::Start, 0, -120},
                                    {"Start2000", TChange::Start, 1200, 1600},
                                    {"Stop80", TChange::Stop, -80, 0},
                                    {"Stop150Down", TChange::Stop, 0, 150},
                                    {"Stop2000", TChange::Stop, 2000, 0},
                                    {"Reversal60", TChange::Reversal, 60, 0},
                                    {"Reversal90Up", TChange::Reversal, 0, -90},
                                    {"Reversal1500", TChange::Reversal, -900, 1200}};

// The path of a change: at rest or moving until `changeAt`, then moving, at rest or turned back.
TPath PathOf(const TChangeCase& change, double changeAt) {
    TPath path{change.X, change.Y, 0, 0, changeAt};
    if (change.Kind == TChange::Start)
        std::swap(path.V1X, path.V2X), std::swap(path.V1Y, path.V2Y);
    if (change.Kind == TChange::Reversal)
        path.V2X = -path.V1X, path.V2Y = -path.V1Y;
    return path;
}

using TEventCase = std::tuple<double, TChangeCase>;

class ChangeOfVelocity : public ::testing::TestWithParam<TEventCase> {};

// One widget in mid-air in a wide window, far from every wall, beside its twin in a window that
// never moves: the difference of their velocities is all the jolts together, to the last bit
// before the change.
TEST_P(ChangeOfVelocity, JoltsOnceByTheChangeCapped) {
    const auto& [rate, change] = GetParam();
    TDemoRig moved, still;
    TManualWindowPlace place(moved.Clock());
    for (TDemoRig* rig : {&moved, &still}) {
        rig->Demo().AddScreenSize(6000, 6000);
        rig->AddWidget(2950, 1500, 100, 30);
        rig->Demo().Start();
    }
    // The change comes at a different point between places and ticks for every rate.
    const double changeAt = 0.8 + 0.0037 * rate / 30;
    const TPath path = PathOf(change, changeAt);
    const b2Vec2 expected = JoltOf(path.V2X - path.V1X, path.V2Y - path.V1Y);
    const TSchedule schedule(rate, 1.8, 11);
    TRun run(schedule, path, place, {&moved, &still});
    const auto difference = [&] {
        return BodyOf(*moved.Widgets()[0])->GetLinearVelocity() -
               BodyOf(*still.Widgets()[0])->GetLinearVelocity();
    };
    run.Until(0.2);
    moved.Demo().SetWindowPlace(&place);
    run.Until(changeAt, [&](double t) {
        ASSERT_EQ(difference(), b2Vec2(0, 0)) << "a jolt at " << t << " s, before the change";
    });

    std::vector<double> jolts; // times of the ticks that jolted, s after the change
    b2Vec2 before = difference();
    run.Until(1.8, [&](double t) {
        if ((difference() - before).Length() > 1e-3f)
            jolts.push_back(t - changeAt);
        before = difference();
    });
    ASSERT_EQ(jolts.size(), 1u) << "jolts at " << ::testing::PrintToString(jolts)
                                << " s after the change, " << ::testing::PrintToString(difference())
                                << " m/s in all";
    EXPECT_LT(jolts[0], 0.25) << "the jolt came late";
    EXPECT_LE((difference() - expected).Length(), 0.1f * expected.Length())
        << "jolt " << ::testing::PrintToString(difference()) << " m/s, expected "
        << ::testing::PrintToString(expected);
}

INSTANTIATE_TEST_SUITE_P(, ChangeOfVelocity,
                         ::testing::Combine(::testing::ValuesIn(kRates),
                                            ::testing::ValuesIn(kChanges)),
                         RateAndCaseName);

// Whole-pixel places, as window systems give them, pin a velocity down only to about a pixel over
// the stretch: a steady move may be corrected by a little now and then, and a change is known to
// about a pixel over 50 ms, refined while the new course is young and not after. The same widget
// in mid-air beside its twin; three runs each.
enum class TWhole { Steady300, Start100, Stop100, Reversal100 };

struct TWholeCase : TNamedCase<TWholeCase> {
    TWhole Kind;
};

constexpr TWholeCase kWholeCases[] = {{"Steady300", TWhole::Steady300},
                                      {"Start100", TWhole::Start100},
                                      {"Stop100", TWhole::Stop100},
                                      {"Reversal100", TWhole::Reversal100}};

class WholePixelPlaces : public ::testing::TestWithParam<std::tuple<double, TWholeCase>> {};

TEST_P(WholePixelPlaces, JoltLittleOrNearlyTheChange) {
    const auto& [rate, c] = GetParam();
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TDemoRig moved, still;
        TManualWindowPlace place(moved.Clock());
        for (TDemoRig* rig : {&moved, &still}) {
            rig->Demo().AddScreenSize(6000, 6000);
            rig->AddWidget(2950, 1500, 100, 30);
            rig->Demo().Start();
        }
        const double changeAt = 0.8 + 0.0037 * seed;
        TPath path{180, -240, 180, -240};
        if (c.Kind != TWhole::Steady300) {
            const TChange kind = c.Kind == TWhole::Start100  ? TChange::Start
                                 : c.Kind == TWhole::Stop100 ? TChange::Stop
                                                             : TChange::Reversal;
            path = PathOf(TChangeCase{{c.Name}, kind, 60, 80}, changeAt);
        }
        path.Whole = true;
        const b2Vec2 expected = JoltOf(path.V2X - path.V1X, path.V2Y - path.V1Y);
        const TSchedule schedule(rate, 1.8, seed);
        TRun run(schedule, path, place, {&moved, &still});
        const auto difference = [&] {
            return BodyOf(*moved.Widgets()[0])->GetLinearVelocity() -
                   BodyOf(*still.Widgets()[0])->GetLinearVelocity();
        };
        run.Until(0.2);
        moved.Demo().SetWindowPlace(&place);
        std::vector<double> jolts; // times of the ticks that jolted since the change, s
        b2Vec2 before = difference();
        run.Until(1.8, [&](double t) {
            if (t >= changeAt && (difference() - before).Length() > 1e-3f)
                jolts.push_back(t);
            before = difference();
            if (c.Kind == TWhole::Steady300 || t < changeAt) {
                ASSERT_LE(difference().Length(), 2.0f)
                    << "at " << t << " s: " << ::testing::PrintToString(difference());
            }
        });
        if (c.Kind == TWhole::Steady300)
            continue;
        ASSERT_FALSE(jolts.empty());
        EXPECT_LE(jolts.back() - jolts.front(), TWindowMotion::kSettle + 0.05)
            << "jolts at " << ::testing::PrintToString(jolts) << " s";
        EXPECT_LE((difference() - expected).Length(), 0.2f * expected.Length())
            << "jolt " << ::testing::PrintToString(difference()) << " m/s, expected "
            << ::testing::PrintToString(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, WholePixelPlaces,
                         ::testing::Combine(::testing::ValuesIn(kRates),
                                            ::testing::ValuesIn(kWholeCases)),
                         RateAndCaseName);

// ---- The scene at rest -----------------------------------------------------------------------

// The window's eleven widgets asleep on the floor, the window's places followed from now on.
class WindowJolt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SettleStartLayout(rig));
        rig.Demo().SetWindowPlace(&place);
    }

    const b2World& World() const { return rig.Demo().GetSimulation().World(); }

    TDemoRig rig;
    TManualWindowPlace place{rig.Clock()};
};

// The window starts moving at 60 places a second: sleeping bodies have no velocity of their own,
// so right after the tick that jolts each holds exactly what the window's start took off.
struct TStartCase : TNamedCase<TStartCase> {
    double X, Y; // px/s
};

class WindowStartsMoving : public WindowJolt, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(WindowStartsMoving, TakesItsChangeOfVelocityOffEveryBody) {
    const TStartCase& c = GetParam();
    const b2Vec2 jolt = JoltOf(c.X, c.Y);
    const TSchedule schedule(60, 1.0, 3);
    TRun run(schedule, TPath{0, 0, c.X, c.Y, 0.3}, place, {&rig});
    bool jolted = false;
    run.Until(1.0, [&](double t) {
        if (jolted || AwakeBodies(World()) == 0)
            return;
        jolted = true;
        EXPECT_LT(t, 0.3 + 0.1) << "the jolt came late";
        EXPECT_EQ(AwakeBodies(World()), 11);
        for (const auto& w : rig.Widgets()) {
            EXPECT_NEAR(BodyOf(*w)->GetLinearVelocity().x, jolt.x, 1e-3f);
            EXPECT_NEAR(BodyOf(*w)->GetLinearVelocity().y, jolt.y, 1e-3f);
        }
        for (const b2Body* b = World().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_staticBody) {
                EXPECT_EQ(b->GetLinearVelocity(), b2Vec2(0, 0)) << "a wall moved";
            }
        }
    });
    EXPECT_TRUE(jolted);
}

// 100 px/s is 10 m/s at 10 px per meter; the screen's y runs down.
INSTANTIATE_TEST_SUITE_P(
    , WindowStartsMoving,
    ::testing::Values(TStartCase{"Right", 100, 0}, TStartCase{"Left", -50, 0},
                      TStartCase{"Down", 0, 100}, TStartCase{"Up", 0, -100},
                      // 6000 px/s would be 600 m/s: capped at 20 m/s, in the same direction.
                      TStartCase{"FastRightCapped", 6000, 0},
                      TStartCase{"FastDiagonalCapped", 6000, -8000}),
    CaseName);

TEST_F(WindowJolt, MoveWhileStoppedJoltsNothing) {
    ASSERT_TRUE(rig.RunFor(0.1));
    rig.Demo().Stop();
    // Dragged across the screen while frozen, its last places arriving just before the start.
    for (int i = 0; i < 100; ++i) {
        rig.Clock().AdvanceMilliseconds(10);
        place.MoveBy(i < 50 ? 6 : -2, 1);
    }
    rig.Demo().Start();
    ASSERT_TRUE(rig.RunFor(1.0));
    EXPECT_EQ(AwakeBodies(World()), 0);
}

TEST_F(WindowJolt, ManyPlacesBetweenTwoTicksKeepTheNewest) {
    // A tick held up for 0.2 s while the window started at 400 px/s and slowed to 100 px/s, a
    // place every 2 ms: the newest places, all at 100 px/s, tell where it goes now.
    ASSERT_TRUE(rig.RunFor(0.2)); // silent for long enough to be known at rest
    for (int i = 0; i < 100; ++i) {
        rig.Clock().AdvanceMilliseconds(2);
        place.MoveBy(i < 100 - TWindowPlace::kCapacity ? 0.8 : 0.2, 0);
    }
    ASSERT_TRUE(rig.Tick());
    EXPECT_NEAR(BodyOf(*rig.Widgets()[0])->GetLinearVelocity().x, JoltOf(100, 0).x, 1e-3f);
}

// A window whose place the demo follows but which never moves (or moves but never says so, as
// on Wayland) leaves every step exactly as it is without one.
TEST(WindowJoltUntouched, StepsBitForBitAsWithoutAWindow) {
    std::vector<std::unique_ptr<TDemoRig>> rigs;
    for (int i = 0; i < 3; ++i)
        rigs.push_back(std::make_unique<TDemoRig>());
    // The still window tells its place again now and then, as some window managers do.
    TManualWindowPlace still(rigs[1]->Clock()), silent(rigs[2]->Clock());
    TWindowPlace* places[] = {nullptr, &still, &silent};
    for (int r = 0; r < 3; ++r) {
        rigs[r]->AddStartLayout();
        rigs[r]->Demo().SetWindowPlace(places[r]);
        rigs[r]->Demo().Start();
    }
    for (int tick = 0; tick < 800; ++tick) {
        for (auto& rig : rigs)
            rig->Clock().AdvanceMilliseconds(TDemoRig::kTickMilliseconds);
        if (tick % 7 == 3)
            still.MoveTo(still.X, still.Y);
        for (auto& rig : rigs)
            ASSERT_TRUE(rig->Fire());
        for (std::size_t r = 1; r < rigs.size(); ++r)
            ASSERT_TRUE(Alike(*rigs[0], *rigs[r])) << "rig " << r << " tick " << tick;
    }
}

} // namespace
