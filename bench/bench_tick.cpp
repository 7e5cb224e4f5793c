// How much does the demo driver add to the engine? One TimerTick (clock read, world step, every
// widget written back) against one bare b2World::Step of an identical world, for piles of N
// settled widget boxes. Ticks and steps are timed in alternating batches on the thread's CPU
// clock, so both worlds go through exactly the same states and a busy machine weighs on both
// alike. After the usual table it prints a summary with the ratio tick / step; the goal is at
// most 1.10 for every N.
//
// Runs:
//   build/bench/core_bench                             all sizes; settling 1000 boxes takes ~30 s
//   build/bench/core_bench --benchmark_filter=/11/     the window's eleven widgets only
//   build/bench/core_bench --benchmark_repetitions=5   the summary then pools all runs

#include "TFakeControl.h"
#include "TManualClock.h"
#include "TManualTimer.h"
#include "TStartLayout.h"
#include "uFmxPhysicsDemo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kTickMilliseconds = TFmxPhysicsDemo::kTimerInterval;
constexpr float kStepSeconds = 0.015f; // what DoStep hands the engine for a 15-ms tick
constexpr double kSettleSeconds = 60.0;

struct TPlace {
    float X, Y, Width, Height; // px
};

// N = 11 is the window as it opens. Larger piles cycle through the same eleven sizes, tallest
// first, dealt into left-to-right rows 4 px apart on a screen wide enough for a low pile.
struct TSceneShape {
    double ScreenWidth, ScreenHeight; // px
    std::vector<TPlace> Places;
};

TSceneShape ShapeFor(int n) {
    if (n == static_cast<int>(TStartLayout::kEntries.size())) {
        TSceneShape shape{TStartLayout::kScreenWidth, TStartLayout::kScreenHeight, {}};
        for (const auto& e : TStartLayout::kEntries)
            shape.Places.push_back({e.X, e.Y, e.Width, e.Height});
        return shape;
    }
    TSceneShape shape{n <= 100 ? 1600.0 : 4000.0, n <= 100 ? 1200.0 : 3000.0, {}};
    std::vector<TPlace> sizes;
    for (int i = 0; i < n; ++i) {
        const auto& e = TStartLayout::kEntries[i % TStartLayout::kEntries.size()];
        sizes.push_back({0, 0, e.Width, e.Height});
    }
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const TPlace& a, const TPlace& b) { return a.Height > b.Height; });
    constexpr float kGap = 4;
    float x = kGap, y = kGap, rowHeight = 0;
    for (TPlace p : sizes) {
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
    if (y + rowHeight > shape.ScreenHeight) {
        std::fprintf(stderr, "%d widgets do not fit the %gx%g screen\n", n, shape.ScreenWidth,
                     shape.ScreenHeight);
        std::exit(1);
    }
    return shape;
}

// A demo and a bare world built body for body alike, both settled by the same steps.
class TScene {
public:
    explicit TScene(int n) : FShape(ShapeFor(n)) {
        auto owned = std::make_unique<TManualTimer>();
        FTimer = owned.get();
        FDemo = std::make_unique<TFmxPhysicsDemo>(std::move(owned), FClock);
        FDemo->AddScreenSize(FShape.ScreenWidth, FShape.ScreenHeight);
        for (const TPlace& p : FShape.Places) {
            FWidgets.push_back(std::make_unique<TFakeControl>(p.X, p.Y, p.Width, p.Height));
            FDemo->AddControl(FWidgets.back().get());
        }
        FBare = CopyOf(FDemo->GetSimulation());
        FDemo->Start();
        const int settleTicks = static_cast<int>(kSettleSeconds * 1000 / kTickMilliseconds);
        for (int i = 0; i < settleTicks; ++i) {
            Tick();
            Step();
        }
    }

    void Tick() {
        FClock.AdvanceMilliseconds(kTickMilliseconds);
        FTimer->Fire();
    }
    void Step() {
        const auto& sim = FDemo->GetSimulation();
        FBare->Step(kStepSeconds, sim.GetVelocityIterations(), sim.GetPositionIterations());
    }

    int AwakeBodies() const {
        int awake = 0;
        for (const b2Body* b = FBare->GetBodyList(); b != nullptr; b = b->GetNext())
            awake += b->GetType() == b2_dynamicBody && b->IsAwake();
        return awake;
    }
    const TSceneShape& Shape() const { return FShape; }
    /// Whether the demo's world and the bare one hold the same poses, as they should after the
    /// same number of ticks and steps.
    bool SameWorlds() const { return SamePoses(FDemo->GetSimulation().World(), *FBare); }

private:
    // The same bodies, made in the same order with the same definitions, in a world of its own.
    static std::unique_ptr<b2World> CopyOf(const TSimulationFmxCtrls& sim) {
        auto world = std::make_unique<b2World>(sim.GetGravity());
        std::vector<const b2Body*> bodies;
        for (const b2Body* b = sim.World().GetBodyList(); b != nullptr; b = b->GetNext())
            bodies.push_back(b);
        std::reverse(bodies.begin(), bodies.end()); // the engine lists the newest first
        for (const b2Body* b : bodies) {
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

    TSceneShape FShape;
    TManualClock FClock;
    TManualTimer* FTimer = nullptr; // owned by the demo
    std::vector<std::unique_ptr<TFakeControl>> FWidgets;
    std::unique_ptr<TFmxPhysicsDemo> FDemo;
    std::unique_ptr<b2World> FBare;
};

TScene& SceneFor(int n) {
    static std::map<int, std::unique_ptr<TScene>> scenes;
    auto& scene = scenes[n];
    if (!scene)
        scene = std::make_unique<TScene>(n);
    return *scene;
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
void TickVsStep(benchmark::State& state) {
    TScene& scene = SceneFor(static_cast<int>(state.range(0)));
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
    state.counters["awake"] = scene.AwakeBodies();
    state.counters["same"] = scene.SameWorlds();
    state.SetLabel("batch of " + std::to_string(batch));
}

// Shows the usual table, pools the timings of every run per N, and prints the ratios last.
class TRatioReporter final : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const int n = std::stoi(r.run_name.args);
            const double weight = static_cast<double>(r.iterations); // batches in the run
            TPooled& p = FPooled[n];
            p.TickUs += r.counters.at("tick_us") * weight;
            p.StepUs += r.counters.at("step_us") * weight;
            p.Weight += weight;
            p.Same = p.Same && r.counters.at("same") != 0;
        }
    }

    void PrintSummary() const {
        std::printf("\nTimerTick versus a bare engine step, CPU time per call (goal: ratio <= "
                    "1.10)\n");
        std::printf("%7s  %10s  %6s  %12s  %12s  %6s  %s\n", "widgets", "screen px", "awake",
                    "TimerTick us", "b2World us", "ratio", "worlds stayed identical");
        for (const auto& [n, p] : FPooled) {
            const TScene& scene = SceneFor(n);
            const std::string screen = std::to_string(int(scene.Shape().ScreenWidth)) + "x" +
                                       std::to_string(int(scene.Shape().ScreenHeight));
            std::printf("%7d  %10s  %6d  %12.3f  %12.3f  %6.3f  %s\n", n, screen.c_str(),
                        scene.AwakeBodies(), p.TickUs / p.Weight, p.StepUs / p.Weight,
                        p.TickUs / p.StepUs, p.Same ? "yes" : "NO");
        }
        std::printf("A tick is: clock read, one engine step, and per widget two position writes "
                    "and one rotation\nwrite to a plain in-memory widget. Both worlds were first "
                    "settled for %.0f simulated seconds.\n",
                    kSettleSeconds);
    }

private:
    struct TPooled {
        double TickUs = 0, StepUs = 0, Weight = 0; // weighted sums of per-call times
        bool Same = true;
    };
    std::map<int, TPooled> FPooled;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const int n : {11, 100, 1000})
        benchmark::RegisterBenchmark("TickVsStep", TickVsStep)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    TRatioReporter reporter(isatty(fileno(stdout)) ? TRatioReporter::OO_ColorTabular
                                                   : TRatioReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
