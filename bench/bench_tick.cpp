// SPDX-License-Identifier: MIT
// How much does the demo driver add to the engine? One TimerTick (clock read, world step, every
// widget written back) against one bare b2World::Step of an identical world. Ticks and steps are
// timed in alternating batches on the thread's CPU clock, so both worlds go through exactly the
// same states and a busy machine weighs on both alike. After the usual table it prints a summary
// with the ratio tick / step; the goal is at most 1.10 for every scene.
//
// Every scene first runs for 60 simulated seconds. What a step then costs depends on whether the
// bodies have gone to sleep, so the summary counts the awake ones and gives their speeds:
//   window/11         the window's eleven widgets as it opens, fallen: all asleep (within 12 s).
//   asleep_layer/100  100 widget boxes (the eleven sizes over and over) standing side by side on
//                     the floor in one layer, 4 px apart, dropped from 1 px. No box rests on
//                     another, so nothing shifts, and all are asleep within a second: every step
//                     then skips the solver.
//   busy_pile/100     the same 100 boxes, and 1000, dealt into rows and dropped into a pile
//   busy_pile/1000    several boxes deep. At the engine's 6 velocity and 2 position iterations
//                     such a pile never falls asleep: it keeps shifting, parts of it sliding at
//                     up to 0.1-0.3 m/s now and then, while the engine puts a pile (one island
//                     of touching bodies) to sleep only once every box in it has stayed under
//                     10 mm/s and 2 degrees/s for half a second. These rows measure busy piles,
//                     where every step solves every contact, not settled ones.
//
// Runs:
//   build/bench/core_bench                             every scene; the 1000-box pile takes ~30 s
//   build/bench/core_bench --benchmark_filter=/11/     the window's eleven widgets only
//   build/bench/core_bench --benchmark_repetitions=5   the summary then pools all runs

#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TStartLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr float kStepSeconds = 0.015f; // what DoStep hands the engine for a 15-ms tick
constexpr double kLeadInSeconds = 60.0;
constexpr float kGap = 4; // px between dealt boxes

struct TPlace {
    float X, Y, Width, Height; // px
};

struct TSceneShape {
    double ScreenWidth, ScreenHeight; // px
    std::vector<TPlace> Places;
};

// The sizes of n widget boxes: the window's eleven, over and over, tallest first.
std::vector<TPlace> SizesFor(int n) {
    std::vector<TPlace> sizes;
    for (int i = 0; i < n; ++i) {
        const auto& e = TStartLayout::kEntries[i % TStartLayout::kEntries.size()];
        sizes.push_back({0, 0, e.Width, e.Height});
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const TPlace& a, const TPlace& b) { return a.Height > b.Height; });
    return sizes;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "core_bench: %s\n", what);
    std::exit(1);
}

// n boxes dealt into left-to-right rows from the top of a screen wide enough for a low pile.
TSceneShape Pile(int n) {
    TSceneShape shape{n <= 100 ? 1600.0 : 4000.0, n <= 100 ? 1200.0 : 3000.0, {}};
    float x = kGap, y = kGap, rowHeight = 0;
    for (TPlace p : SizesFor(n)) {
        if (x + p.Width + kGap > shape.ScreenWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        p.X = x;
        p.Y = y;
        shape.Places.push_back(p);
        x += p.Width + kGap;
        rowHeight = std::max(rowHeight, p.Height);
    }
    if (y + rowHeight > shape.ScreenHeight)
        Fail("the pile's rows do not fit its screen");
    return shape;
}

// n boxes standing upright side by side, their bottoms 1 px above the floor of a screen as wide
// as the row.
TSceneShape Layer(int n) {
    TSceneShape shape{kGap, 600.0, {}};
    for (TPlace p : SizesFor(n)) {
        p.X = static_cast<float>(shape.ScreenWidth);
        p.Y = static_cast<float>(shape.ScreenHeight) - p.Height - 1;
        shape.Places.push_back(p);
        shape.ScreenWidth += p.Width + kGap;
    }
    return shape;
}

// Registers every box of `shape` with the rig's demo, on the shape's screen area.
void Populate(TDemoRig& rig, const TSceneShape& shape) {
    rig.Demo().AddScreenSize(shape.ScreenWidth, shape.ScreenHeight);
    for (const TPlace& p : shape.Places)
        rig.AddWidget(p.X, p.Y, p.Width, p.Height);
}

// A demo and a bare world built body for body alike, both run by the same steps.
class TScene {
public:
    /// `populate` adds the screen area and the widgets to a fresh demo; then both worlds run for
    /// the first kLeadInSeconds.
    explicit TScene(void (*populate)(TDemoRig&)) {
        populate(FRig);
        FBare = CopyOf(FRig.Demo().GetSimulation());
        FRig.Demo().Start();
        const int firstTicks =
            static_cast<int>(kLeadInSeconds * 1000 / TDemoRig::kTickMilliseconds);
        for (int i = 0; i < firstTicks; ++i) {
            Tick();
            Step();
        }
        FAwakeAfterLeadIn = Awake();
        FSpeedsAfterLeadIn = AwakeSpeeds();
    }

    void Tick() {
        if (!FRig.Tick())
            Fail("the demo stopped ticking");
    }
    void Step() {
        const auto& sim = FRig.Demo().GetSimulation();
        FBare->Step(kStepSeconds, sim.GetVelocityIterations(), sim.GetPositionIterations());
    }

    int Widgets() const { return static_cast<int>(FRig.Widgets().size()); }
    /// Dynamic bodies awake now, and when the first kLeadInSeconds were over.
    int Awake() const { return AwakeBodies(FRig.Demo().GetSimulation().World()); }
    int AwakeAfterLeadIn() const { return FAwakeAfterLeadIn; }
    /// The median and the largest speed of the awake bodies, in mm/s, when the first
    /// kLeadInSeconds were over; zero when all sleep.
    std::pair<double, double> SpeedsAfterLeadIn() const { return FSpeedsAfterLeadIn; }
    std::string Screen() const {
        return std::to_string(static_cast<int>(FRig.Demo().GetScreenWidth())) + "x" +
               std::to_string(static_cast<int>(FRig.Demo().GetScreenHeight()));
    }
    /// Whether the demo's world and the bare one hold the same poses, as they should after the
    /// same number of ticks and steps.
    bool SameWorlds() const { return SamePoses(FRig.Demo().GetSimulation().World(), *FBare); }

private:
    // The same bodies, made in the same order with the same definitions, in a world of its own.
    static std::unique_ptr<b2World> CopyOf(const TSimulationFmxCtrls& sim) {
        auto world = std::make_unique<b2World>(sim.GetGravity());
        for (const b2Body* b : BodiesOldestFirst(sim.World())) {
            b2BodyDef bodyDef;
            bodyDef.type = b->GetType();
            bodyDef.position = b->GetPosition();
            bodyDef.angle = b->GetAngle();
            b2Body* copy = world->CreateBody(&bodyDef);
            const b2Fixture& f = *b->GetFixtureList();
            b2FixtureDef fixtureDef;
            fixtureDef.shape = f.GetShape();
            fixtureDef.density = f.GetDensity();
            fixtureDef.friction = f.GetFriction();
            fixtureDef.restitution = f.GetRestitution();
            copy->CreateFixture(&fixtureDef);
        }
        return world;
    }

    static bool SamePoses(const b2World& a, const b2World& b) {
        const b2Body* p = a.GetBodyList();
        const b2Body* q = b.GetBodyList();
        for (; p != nullptr && q != nullptr; p = p->GetNext(), q = q->GetNext()) {
            if (p->GetPosition().x != q->GetPosition().x ||
                p->GetPosition().y != q->GetPosition().y || p->GetAngle() != q->GetAngle())
                return false;
        }
        return p == nullptr && q == nullptr;
    }

    std::pair<double, double> AwakeSpeeds() const {
        std::vector<double> speeds;
        for (const b2Body* b : BodiesOldestFirst(FRig.Demo().GetSimulation().World())) {
            if (b->GetType() == b2_dynamicBody && b->IsAwake())
                speeds.push_back(b->GetLinearVelocity().Length() * 1000.0);
        }
        if (speeds.empty())
            return {0, 0};
        std::sort(speeds.begin(), speeds.end());
        return {speeds[speeds.size() / 2], speeds.back()};
    }

    TDemoRig FRig;
    std::unique_ptr<b2World> FBare;
    int FAwakeAfterLeadIn = 0;
    std::pair<double, double> FSpeedsAfterLeadIn;
};

struct TSceneEntry {
    const char* Name; // the end of its benchmark's name
    void (*Populate)(TDemoRig&);
};

// The scenes in the order they run; see the header.
constexpr TSceneEntry kScenes[] = {
    {"window/11", [](TDemoRig& rig) { rig.AddStartLayout(); }},
    {"asleep_layer/100", [](TDemoRig& rig) { Populate(rig, Layer(100)); }},
    {"busy_pile/100", [](TDemoRig& rig) { Populate(rig, Pile(100)); }},
    {"busy_pile/1000", [](TDemoRig& rig) { Populate(rig, Pile(1000)); }},
};
constexpr std::size_t kSceneCount = std::size(kScenes);

// Scene `index` of kScenes, built and run for its first minute when first asked for.
TScene& SceneFor(std::size_t index) {
    static std::unique_ptr<TScene> scenes[kSceneCount];
    if (!scenes[index])
        scenes[index] = std::make_unique<TScene>(kScenes[index].Populate);
    return *scenes[index];
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Enough calls per batch that reading the CPU clock is lost in the noise (about 200 us).
int BatchFor(TScene& scene) {
    int batch = 1;
    for (;;) {
        const double t0 = ThreadCpuSeconds();
        for (int i = 0; i < batch; ++i) {
            scene.Tick();
            scene.Step();
        }
        if (ThreadCpuSeconds() - t0 >= 400e-6 || batch >= (1 << 16))
            return batch;
        batch *= 2;
    }
}

// One benchmark iteration: a batch of ticks, then as many bare steps; its time is the whole batch.
// The counters carry the time of one tick, of one step, and their ratio.
void TickVsStep(benchmark::State& state, std::size_t sceneIndex) {
    TScene& scene = SceneFor(sceneIndex);
    const int batch = BatchFor(scene);
    double tickSeconds = 0, stepSeconds = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        for (int i = 0; i < batch; ++i)
            scene.Tick();
        const double t1 = ThreadCpuSeconds();
        for (int i = 0; i < batch; ++i)
            scene.Step();
        const double t2 = ThreadCpuSeconds();
        state.SetIterationTime(t2 - t0);
        tickSeconds += t1 - t0;
        stepSeconds += t2 - t1;
        calls += batch;
    }
    state.counters["tick_us"] = tickSeconds / static_cast<double>(calls) * 1e6;
    state.counters["step_us"] = stepSeconds / static_cast<double>(calls) * 1e6;
    state.counters["ratio"] = tickSeconds / stepSeconds;
    state.counters["awake"] = scene.Awake();
    state.counters["same"] = scene.SameWorlds();
    state.SetLabel("batch of " + std::to_string(batch));
}

// Shows the usual table, pools the timings of every run per scene, and prints the ratios last.
class TRatioReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const double weight = static_cast<double>(r.iterations); // batches in the run
            TPooled& p = FPooled[SceneIndexOf(r)];
            p.TickUs += r.counters.at("tick_us") * weight;
            p.StepUs += r.counters.at("step_us") * weight;
            p.Weight += weight;
            p.Same = p.Same && r.counters.at("same") != 0;
        }
    }

    void PrintSummary() const {
        std::printf("\nTimerTick versus a bare engine step, CPU time per call (goal: ratio <= "
                    "1.10)\n");
        std::printf("%-17s  %7s  %11s  %12s  %15s  %12s  %12s  %6s  %s\n", "scene", "widgets",
                    "screen px", "awake at 60s", "mm/s med / max", "TimerTick us", "b2World us",
                    "ratio", "worlds stayed identical");
        for (const auto& [index, p] : FPooled) {
            const TScene& scene = SceneFor(index);
            const auto [median, fastest] = scene.SpeedsAfterLeadIn();
            const std::string speeds = FormatSpeeds(median, fastest);
            std::printf("%-17s  %7d  %11s  %12d  %15s  %12.3f  %12.3f  %6.3f  %s\n",
                        kScenes[index].Name, scene.Widgets(), scene.Screen().c_str(),
                        scene.AwakeAfterLeadIn(), speeds.c_str(), p.TickUs / p.Weight,
                        p.StepUs / p.Weight, p.TickUs / p.StepUs, p.Same ? "yes" : "NO");
        }
        std::printf("A tick is: clock read, one engine step, and per widget two position writes "
                    "and one rotation\nwrite to a plain in-memory widget. Both worlds first ran "
                    "for %.0f simulated seconds; \"awake\"\ncounts the dynamic bodies still "
                    "awake then, and the next column gives the median and the largest\nspeed "
                    "among them at that moment. A busy pile keeps the solver working on every "
                    "step; an\nasleep scene lets the engine skip it, so the widgets' write-back "
                    "weighs more in its ratio.\n",
                    kLeadInSeconds);
    }

private:
    struct TPooled {
        double TickUs = 0, StepUs = 0, Weight = 0; // weighted sums of per-call times
        bool Same = true;
    };
    // "median / largest" speed of the awake bodies, or a dash when none is awake.
    static std::string FormatSpeeds(double median, double fastest) {
        if (fastest == 0)
            return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.1f / %.1f", median, fastest);
        return text;
    }

    // The scene a run measured: its name is "TickVsStep/" and the scene's name.
    static std::size_t SceneIndexOf(const Run& r) {
        const std::string& name = r.run_name.function_name;
        for (std::size_t i = 0; i < kSceneCount; ++i) {
            if (name == std::string("TickVsStep/") + kScenes[i].Name)
                return i;
        }
        Fail("a run of no known scene");
    }

    std::map<std::size_t, TPooled> FPooled; // by scene index
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (std::size_t i = 0; i < kSceneCount; ++i)
        benchmark::RegisterBenchmark((std::string("TickVsStep/") + kScenes[i].Name).c_str(),
                                     TickVsStep, i)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    TRatioReporter reporter(isatty(fileno(stdout)) ? TRatioReporter::OO_ColorTabular
                                                   : TRatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
