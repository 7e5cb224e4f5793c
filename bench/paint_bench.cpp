// SPDX-License-Identifier: MIT
// What does the window cost while its widgets fall? The real window (TFormFmxPhysics) on its real
// QTimer, run for a fixed number of ticks in real time, once "plain", its proxies' caching off
// (every widget rendered turned on every frame, as QGraphicsProxyWidget does), and once "cached",
// painted from images as the program paints (TCachedProxyWidget), in four scenes: the eleven
// widgets falling; the same with 200 extra widgets falling among them; all eleven at rest, asleep
// on the floor, with the timer still ticking; and the eleven falling while the user's hand holds
// one (the button, picked up by its centre with the right button through the window's own
// gesture) and moves it in circles at 500 px/s, which also measures how far the held point
// trails the pointer.
//
// Every case runs in a fresh process of its own (this program again, with --case), so that peak
// memory and warm caches belong to that case alone; the parent prints one table. The platform is
// the one Qt picks from the environment: run it once offscreen and once under Xvfb, as
// scripts/bench does. Under Xvfb, the X server's CPU time is read from /proc when XVFB_PID names
// it (scripts/with-xvfb exports it).
//
// Runs:
//   scripts/bench                                         both platforms, 300 ticks per case
//   QT_QPA_PLATFORM=offscreen build/bench/paint_bench     this platform only
//   build/bench/paint_bench --ticks 600                   longer cases
//   build/bench/paint_bench --case cached:fall211         one case, raw result line
//   build/bench/paint_bench --view-antialiasing           with the Antialiasing render hint
//   build/bench/paint_bench --case plain:fall --shot a.png  no run: a picture of the widgets
//                                                         turned, to compare both builds by eye
//   build/bench/paint_bench --update-mode bounding        another viewport update mode
//                                                         (minimal, bounding, smart, full)
//   QT_SCALE_FACTOR=2 build/bench/paint_bench             the window at device pixel ratio 2

#include "FormProbes.h"
#include "SelfProcess.h"
#include "TCachedProxyWidget.h"
#include "TProxyControl.h"
#include "TSteadyClock.h"
#include "TurnedPose.h"
#include "uFmxPhysicsDemo.h"
#include "uFormFmxPhysics.h"

#include <box2d/box2d.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using Velmora::TCachedProxyWidget;
using Velmora::TProxyControl;

namespace {
constexpr int kDefaultTicks = 300;
constexpr int kDefaultWarmUpTicks = 30;
constexpr int kExtraWidgets = 200;
constexpr int kSettleTicksAtMost = 6000; // 90 s of simulated time

struct TOptions {
    int ticks = kDefaultTicks;
    int warmUpTicks = kDefaultWarmUpTicks;
    bool viewAntialiasing = false;
    QString updateMode; // the view's viewport update mode, or empty for the window's own
    QString oneCase;    // "build:scene", or empty for all cases
    QString shot;       // with oneCase: save a picture of the widgets turned, and run nothing
};

// ---- measuring ---------------------------------------------------------------------------------

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// CPU seconds used so far by the X server named by XVFB_PID, or a negative number.
double XServerCpuSeconds() {
    const QByteArray pid = qgetenv("XVFB_PID");
    if (pid.isEmpty() || QGuiApplication::platformName() != "xcb")
        return -1;
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces: utime and
    // stime are fields 14 and 15 of the line, 12 and 13 after the closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / sysconf(_SC_CLK_TCK);
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * (values.size() - 1) + 0.5)];
}

/// What one case records while it measures. Durations in milliseconds.
struct TRecorder {
    QElapsedTimer wall;
    bool measuring = false;
    int ticks = 0; // every tick of the run, warm-up included
    std::vector<double> tick, paint, frame;
    const QObject* window = nullptr;   // whose update requests are frames
    const QObject* viewport = nullptr; // whose paint events are the scene's paint
    QEventLoop* loop = nullptr;
    std::function<void()> beforeTick; // the scene's own input, before every tick
    std::function<void()> afterTick;  // the scene's own probe, after every tick
    std::function<void()> onTick;     // after every tick, to measure
    std::vector<double> lag;          // the hand's held point behind the pointer, pixels

    double Now() const { return wall.nsecsElapsed() / 1e6; }
};
TRecorder gRecorder;

/// Times the window's update requests (paint every dirty widget, then flush the back buffer to
/// the screen) and the view's paint events inside them.
class TBenchApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        std::vector<double>* samples = nullptr;
        if (gRecorder.measuring) {
            if (event->type() == QEvent::UpdateRequest && receiver == gRecorder.window)
                samples = &gRecorder.frame;
            else if (event->type() == QEvent::Paint && receiver == gRecorder.viewport)
                samples = &gRecorder.paint;
        }
        if (!samples)
            return QApplication::notify(receiver, event);
        const double start = gRecorder.Now();
        const bool result = QApplication::notify(receiver, event);
        samples->push_back(gRecorder.Now() - start);
        return result;
    }
};

/// The steady clock, plus simulated time that a scene at rest skips ahead by.
class TSkippingClock final : public TReferenceClock {
public:
    std::int64_t GetCounter() const override {
        return TSteadyClock::Instance().GetCounter() + FSkipped;
    }
    std::int64_t GetFrequency() const override { return TSteadyClock::Instance().GetFrequency(); }
    void Skip(double seconds) { FSkipped += static_cast<std::int64_t>(seconds * GetFrequency()); }

private:
    std::int64_t FSkipped = 0;
};

/// The demo's timer on a precise QTimer, as in the program, timing every tick (step + write-back).
class TTimedTimer final : public TTimer {
public:
    TTimedTimer() {
        FTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Fire(); });
    }
    int GetInterval() const override { return FTimer.interval(); }
    void SetInterval(int milliseconds) override { FTimer.setInterval(milliseconds); }
    bool GetEnabled() const override { return FTimer.isActive(); }
    void SetEnabled(bool enabled) override { enabled ? FTimer.start() : FTimer.stop(); }
    void SetOnTimer(std::function<void()> handler) override { FOnTimer = std::move(handler); }

    /// One tick now, as the timer would run it.
    void Fire() {
        if (!FOnTimer)
            return;
        if (gRecorder.beforeTick)
            gRecorder.beforeTick();
        const double start = gRecorder.Now();
        FOnTimer();
        if (gRecorder.measuring)
            gRecorder.tick.push_back(gRecorder.Now() - start);
        ++gRecorder.ticks;
        if (gRecorder.afterTick)
            gRecorder.afterTick();
        if (gRecorder.onTick)
            gRecorder.onTick();
    }

private:
    QTimer FTimer;
    std::function<void()> FOnTimer;
};

// ---- the scenes --------------------------------------------------------------------------------

/// Widgets embedded by the benchmark beside the window's own, and the demo that moves them all.
struct TExtraWidgets {
    std::vector<std::unique_ptr<TProxyControl>> controls;
    std::unique_ptr<TFmxPhysicsDemo> demo;
};

// Embeds `count` small widgets (buttons, labels, check boxes) in a grid over the window's scene,
// painted the same way as the window's own, and builds a demo over the window's eleven widgets and
// these. The window's own demo stays stopped.
void AddExtraWidgets(TFormFmxPhysics& form, bool caching, int count, const TReferenceClock& clock,
                     std::vector<TTimedTimer*>& timers, TExtraWidgets& extras) {
    QGraphicsScene* scene = ViewOf(form)->scene();
    for (int i = 0; i < count; ++i) {
        QWidget* widget = nullptr;
        const QString text = QString::number(i);
        switch (i % 3) {
        case 0:
            widget = new QPushButton("B" + text);
            break;
        case 1:
            widget = new QLabel("Label " + text);
            break;
        default:
            widget = new QCheckBox("C" + text);
            break;
        }
        TCachedProxyWidget* proxy = TCachedProxyWidget::embed(*scene, widget, /*seeThrough=*/true);
        proxy->setCaching(caching);
        const float x = 8.0f + (i % 10) * 79.0f, y = 44.0f + (i / 10) * 27.0f;
        extras.controls.push_back(std::make_unique<TProxyControl>(*proxy, x, y, 64.0f, 20.0f));
    }
    auto timer = std::make_unique<TTimedTimer>();
    timers.push_back(timer.get());
    extras.demo = std::make_unique<TFmxPhysicsDemo>(std::move(timer), clock);
    extras.demo->AddScreenSize(form.width(), form.height());
    for (TControl* control : ControlsOf(form))
        extras.demo->AddControl(control);
    for (const auto& control : extras.controls)
        extras.demo->AddControl(control.get());
}

bool AnyAwake(const TFmxPhysicsDemo& demo) {
    for (const TControl* control : demo.GetControls())
        if (TFmxPhysicsDemo::BodyOf(*control)->IsAwake())
            return true;
    return false;
}

int CachedRenders(const QGraphicsScene& scene) {
    int renders = 0;
    for (const QGraphicsItem* item : scene.items())
        if (auto* cached = dynamic_cast<const TCachedProxyWidget*>(item))
            renders += cached->renderCount();
    return renders;
}

// Turns every widget as the pictures and paint checks do and saves a picture of the window: the
// same for either build, to compare the two by eye.
int SaveTurnedShot(TFormFmxPhysics& form, const QString& path) {
    TurnEveryControl(ControlsOf(form));
    RunFor(100);
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "paint_bench: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// ---- one case ---------------------------------------------------------------------------------

/// What one case runs: "plain:fall" is the window with caching off while its eleven widgets fall.
struct TCase {
    bool caching = true; // "cached" or "plain"
    QString scene;       // "fall", "fall211", "rest" or "hold"
};

std::optional<TCase> ParseCase(const QString& text) {
    const QStringList parts = text.split(':');
    if (parts.size() != 2 || (parts[0] != "plain" && parts[0] != "cached") ||
        (parts[1] != "fall" && parts[1] != "fall211" && parts[1] != "rest" && parts[1] != "hold"))
        return std::nullopt;
    return TCase{parts[0] == "cached", parts[1]};
}

/// The window under measurement, with what moves it.
struct TBenchWindow {
    TSkippingClock clock;
    std::vector<TTimedTimer*> timers; // the latest is the running demo's; not owned
    std::unique_ptr<TFormFmxPhysics> form;
    TExtraWidgets extras;
    const TFmxPhysicsDemo* demo = nullptr; // the demo that runs: the window's or the extras'
};

void SetUpdateMode(QGraphicsView& view, const QString& mode) {
    const QMap<QString, QGraphicsView::ViewportUpdateMode> modes{
        {"minimal", QGraphicsView::MinimalViewportUpdate},
        {"bounding", QGraphicsView::BoundingRectViewportUpdate},
        {"smart", QGraphicsView::SmartViewportUpdate},
        {"full", QGraphicsView::FullViewportUpdate}};
    view.setViewportUpdateMode(modes.value(mode));
}

// Builds the window painted as the case asks, shows it and waits for its first paint.
void BuildWindow(const TOptions& options, bool caching, TBenchWindow& bench) {
    bench.form = std::make_unique<TFormFmxPhysics>([&bench](Velmora::Gravity& gravity) {
        Velmora::GravityPrivate::get(gravity)->setTime(
            [&timers = bench.timers] {
                auto timer = std::make_unique<TTimedTimer>();
                timers.push_back(timer.get());
                return timer;
            },
            bench.clock);
    });
    TFormFmxPhysics& form = *bench.form;
    // Before the first paint, so that a plain window never renders an image.
    TCachedProxyWidget::setCachingInScene(*ViewOf(form)->scene(), caching);
    if (options.viewAntialiasing)
        ViewOf(form)->setRenderHint(QPainter::Antialiasing, true);
    if (!options.updateMode.isEmpty())
        SetUpdateMode(*ViewOf(form), options.updateMode);
    form.show();
    for (int i = 0; i < 200 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
        RunFor(10);
    RunFor(200); // first paint
    gRecorder.window = &form;
    gRecorder.viewport = ViewOf(form)->viewport();
}

// A mouse event as the window system brings it to the window, there dispatched to the widget
// under the pointer (or the one that has the pressed button).
void SendMouse(QWindow& window, QEvent::Type type, Qt::MouseButtons buttons, QPointF at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton;
    QMouseEvent event(type, at, window.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The "hold" scene: the button picked up by its centre with the right button, then moved on a
// circle of kRadius px about (kCentreX, kCentreY) at kSpeed px/s on the wall clock, before
// every tick; after every measured tick, how far the held point trails the pointer.
bool HoldAndCircle(TBenchWindow& bench) {
    constexpr double kCentreX = 400, kCentreY = 220, kRadius = 100; // pixels
    constexpr double kSpeed = 500;                                  // pixels per second
    TFormFmxPhysics& form = *bench.form;
    QWindow& window = *form.windowHandle();
    QWidget* button = form.FindComponent("Button4");
    const QPointF pressed = button->graphicsProxyWidget()->sceneBoundingRect().center();
    SendMouse(window, QEvent::MouseButtonPress, Qt::RightButton, pressed);
    SendMouse(window, QEvent::MouseMove, Qt::RightButton, pressed + QPointF(30, 0));
    if (!bench.demo->IsGrabbing()) {
        std::fprintf(stderr, "paint_bench: the hand did not pick the button up\n");
        return false;
    }
    const double start = gRecorder.Now();
    gRecorder.beforeTick = [&window, start] {
        const double angle = kSpeed / kRadius * (gRecorder.Now() - start) / 1000.0;
        const QPointF at(kCentreX + kRadius * std::cos(angle),
                         kCentreY + kRadius * std::sin(angle));
        SendMouse(window, QEvent::MouseMove, Qt::RightButton, at);
    };
    const TFmxPhysicsDemo* demo = bench.demo;
    gRecorder.lag.clear();
    gRecorder.afterTick = [demo] {
        const b2Joint* joint = demo->GetSimulation().World().GetJointList();
        if (gRecorder.measuring && joint && joint->GetType() == e_mouseJoint) {
            const auto* hand = static_cast<const b2MouseJoint*>(joint);
            gRecorder.lag.push_back((hand->GetAnchorB() - hand->GetTarget()).Length() *
                                    TFmxPhysicsDemo::kPixelsPerMeter);
        }
    };
    return true;
}

// Starts the scene of the case; for "rest", runs it until every widget sleeps. False on failure.
bool PrepareScene(const TCase& c, TBenchWindow& bench) {
    if (c.scene == "fall211") {
        AddExtraWidgets(*bench.form, c.caching, kExtraWidgets, bench.clock, bench.timers,
                        bench.extras);
        bench.demo = bench.extras.demo.get();
        bench.extras.demo->Start();
    } else {
        bench.form->ButtonPhysicsClick();
        bench.demo = DemoOf(*bench.form);
    }
    if (c.scene == "hold")
        return HoldAndCircle(bench);
    if (c.scene != "rest")
        return true;
    // Let the widgets come to rest on skipped-ahead time, painting now and then.
    for (int i = 0; i < kSettleTicksAtMost && AnyAwake(*bench.demo); ++i) {
        bench.clock.Skip(TFmxPhysicsDemo::kTimerInterval / 1000.0);
        bench.timers.back()->Fire();
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    if (AnyAwake(*bench.demo)) {
        std::fprintf(stderr, "paint_bench: the widgets did not come to rest\n");
        return false;
    }
    return true;
}

/// Totals over the measured ticks; a negative X server time where it is not known.
struct TMeasurement {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double xSeconds = -1;
    int renders = 0; // widgets rendered into cached images
};

// Runs the warm-up ticks, then the measured ones on the running demo's real timer. False if the
// ticks did not come in time.
bool Measure(const TOptions& options, const QGraphicsScene& scene, TMeasurement& result) {
    QEventLoop loop;
    const int ticksBefore = gRecorder.ticks;
    double wallStart = 0, cpuStart = 0, xStart = 0;
    int rendersStart = 0;
    gRecorder.onTick = [&] {
        const int tick = gRecorder.ticks - ticksBefore;
        if (tick == options.warmUpTicks) {
            gRecorder.measuring = true;
            wallStart = gRecorder.Now();
            cpuStart = CpuSeconds();
            xStart = XServerCpuSeconds();
            rendersStart = CachedRenders(scene);
        } else if (tick == options.warmUpTicks + options.ticks) {
            gRecorder.measuring = false;
            result.wallSeconds = (gRecorder.Now() - wallStart) / 1000.0;
            result.cpuSeconds = CpuSeconds() - cpuStart;
            if (xStart >= 0)
                result.xSeconds = XServerCpuSeconds() - xStart;
            result.renders = CachedRenders(scene) - rendersStart;
            loop.quit();
        }
    };
    const int timeoutMs =
        (options.warmUpTicks + options.ticks) * TFmxPhysicsDemo::kTimerInterval * 4 + 5000;
    QTimer::singleShot(timeoutMs, &loop, [&] {
        std::fprintf(stderr, "paint_bench: timed out\n");
        loop.exit(1);
    });
    const bool done = loop.exec() == 0;
    gRecorder.onTick = nullptr;
    return done;
}

void PrintResult(const TOptions& options, int widgets, const TMeasurement& m) {
    const int frames = static_cast<int>(gRecorder.frame.size());
    std::printf("RESULT platform=%s widgets=%d ticks=%d wall_s=%.3f "
                "tick_med_us=%.1f tick_p99_us=%.1f paint_med_ms=%.3f paint_p99_ms=%.3f "
                "frame_med_ms=%.3f frame_p99_ms=%.3f frames=%d ticks_per_s=%.1f frames_per_s=%.1f "
                "cpu_per_s=%.4f x_cpu_per_s=%.4f rss_mib=%.1f renders_per_frame=%.2f "
                "lag_med_px=%.1f lag_p99_px=%.1f\n",
                qPrintable(QGuiApplication::platformName()), widgets, options.ticks, m.wallSeconds,
                Quantile(gRecorder.tick, 0.5) * 1000, Quantile(gRecorder.tick, 0.99) * 1000,
                Quantile(gRecorder.paint, 0.5), Quantile(gRecorder.paint, 0.99),
                Quantile(gRecorder.frame, 0.5), Quantile(gRecorder.frame, 0.99), frames,
                options.ticks / m.wallSeconds, frames / m.wallSeconds, m.cpuSeconds / m.wallSeconds,
                m.xSeconds >= 0 ? m.xSeconds / m.wallSeconds : -1.0, PeakRssMiB(),
                frames > 0 ? double(m.renders) / frames : -1.0,
                gRecorder.lag.empty() ? -1.0 : Quantile(gRecorder.lag, 0.5),
                gRecorder.lag.empty() ? -1.0 : Quantile(gRecorder.lag, 0.99));
    std::fflush(stdout);
}

// Runs one case in this process and prints its result line.
int RunCase(const TOptions& options, int& argc, char** argv) {
    const std::optional<TCase> c = ParseCase(options.oneCase);
    if (!c) {
        std::fprintf(stderr, "paint_bench: unknown case '%s'\n", qPrintable(options.oneCase));
        return 2;
    }
    TBenchApplication app(argc, argv);
    gRecorder.wall.start();

    TBenchWindow bench;
    BuildWindow(options, c->caching, bench);
    if (!options.shot.isEmpty())
        return SaveTurnedShot(*bench.form, options.shot);
    if (!PrepareScene(*c, bench))
        return 1;

    TMeasurement measurement;
    if (!Measure(options, *ViewOf(*bench.form)->scene(), measurement))
        return 1;
    if (c->scene == "rest" && AnyAwake(*bench.demo))
        std::fprintf(stderr, "paint_bench: a widget woke up during the run at rest\n");
    PrintResult(options, static_cast<int>(bench.demo->GetControls().size()), measurement);
    return 0;
}

// ---- the table ---------------------------------------------------------------------------------

TResult RunCaseProcess(const TOptions& options, const QString& oneCase) {
    QStringList arguments{"--case",   oneCase,
                          "--ticks",  QString::number(options.ticks),
                          "--warmup", QString::number(options.warmUpTicks)};
    if (options.viewAntialiasing)
        arguments << "--view-antialiasing";
    if (!options.updateMode.isEmpty())
        arguments << "--update-mode" << options.updateMode;
    const QList<TResult> results = RunSelf(arguments);
    return results.isEmpty() ? TResult() : results.front();
}

QString Column(const TResult& r, const char* key, int width, int decimals, double scale = 1.0) {
    bool ok = false;
    const double value = r.value(key).toDouble(&ok);
    if (!ok || value < 0)
        return QString("n/a").rightJustified(width);
    return QString::number(value * scale, 'f', decimals).rightJustified(width);
}

void PrintTableHead(const TOptions& options) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", "default");
    std::printf(
        "Velmora paint benchmark: the real window run for %d ticks of its 15-ms timer per case\n"
        "(after %d warm-up ticks), each case in a fresh process. Platform: %s%s, device pixel "
        "ratio %s.%s%s\n\n",
        options.ticks, options.warmUpTicks, qPrintable(platform),
        qEnvironmentVariableIsSet("XVFB_PID") ? " (Xvfb)" : "",
        qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")),
        options.viewAntialiasing ? " View with the Antialiasing hint." : "",
        options.updateMode.isEmpty()
            ? ""
            : qPrintable(" Viewport update mode: " + options.updateMode + "."));
    std::printf(
        "  tick      one timer tick: physics step + moving and turning every widget "
        "(microseconds)\n"
        "  paint     the view painting the scene into the window's back buffer (milliseconds)\n"
        "  frame     one window update: that paint plus the flush to the screen (milliseconds)\n"
        "  ticks/s   ticks achieved per wall-clock second; the timer asks for 66.7\n"
        "  frames/s  window updates per second\n"
        "  CPU       CPU seconds per wall-clock second of the program (1.000 = one core busy)\n"
        "  X CPU     the same for the X server (under Xvfb only)\n"
        "  RSS       peak resident memory of the case's process (MiB)\n"
        "  renders   widgets rendered into their cached image per frame (plain keeps no image: 0)\n"
        "  med, p99  median and 99th percentile over the measured ticks or frames\n\n");
    std::printf("%-34s %-6s %8s %8s %7s %7s %7s %7s %8s %8s %6s %6s %6s %8s\n", "scene", "build",
                "tick med", "p99", "paint", "p99", "frame", "p99", "ticks/s", "frames/s", "CPU",
                "X CPU", "RSS", "renders");
}

int RunAllCases(const TOptions& options, int& argc, char** argv) {
    QCoreApplication app(argc, argv);
    PrintTableHead(options);
    const struct {
        const char* key;
        const char* title;
    } scenes[] = {{"fall", "11 widgets falling"},
                  {"fall211", "211 widgets falling (200 extra)"},
                  {"rest", "11 widgets at rest, timer running"},
                  {"hold", "11 falling, one held and circled"}};
    int failures = 0;
    QStringList lags;
    for (const auto& scene : scenes) {
        for (const char* build : {"plain", "cached"}) {
            const TResult r = RunCaseProcess(options, QString("%1:%2").arg(build, scene.key));
            if (r.isEmpty()) {
                std::printf("%-34s %-6s failed\n", scene.title, build);
                ++failures;
                continue;
            }
            std::printf("%-34s %-6s %8s %8s %7s %7s %7s %7s %8s %8s %6s %6s %6s %8s\n", scene.title,
                        build, qPrintable(Column(r, "tick_med_us", 8, 0)),
                        qPrintable(Column(r, "tick_p99_us", 8, 0)),
                        qPrintable(Column(r, "paint_med_ms", 7, 2)),
                        qPrintable(Column(r, "paint_p99_ms", 7, 2)),
                        qPrintable(Column(r, "frame_med_ms", 7, 2)),
                        qPrintable(Column(r, "frame_p99_ms", 7, 2)),
                        qPrintable(Column(r, "ticks_per_s", 8, 1)),
                        qPrintable(Column(r, "frames_per_s", 8, 1)),
                        qPrintable(Column(r, "cpu_per_s", 6, 3)),
                        qPrintable(Column(r, "x_cpu_per_s", 6, 3)),
                        qPrintable(Column(r, "rss_mib", 6, 0)),
                        qPrintable(Column(r, "renders_per_frame", 8, 2)));
            std::fflush(stdout);
            if (r.value("lag_med_px").toDouble() >= 0)
                lags << QString("%1 %2 px (p99 %3)")
                            .arg(build, Column(r, "lag_med_px", 0, 1),
                                 Column(r, "lag_p99_px", 0, 1));
        }
    }
    std::printf("\nThe held point behind the pointer at 500 px/s on a 100-px circle, median: %s.\n",
                qPrintable(lags.join(", ")));
    std::printf("Goals under Xvfb: CPU + X CPU at most 0.10 while 11 fall and 0.02 at rest; "
                "ticks/s at least 64 with 211.\n");
    return failures == 0 ? 0 : 1;
}

TOptions ParseOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--ticks" && hasValue)
            options.ticks = std::max(1, QByteArray(argv[++i]).toInt());
        else if (arg == "--warmup" && hasValue)
            options.warmUpTicks = std::max(1, QByteArray(argv[++i]).toInt());
        else if (arg == "--case" && hasValue)
            options.oneCase = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--shot" && hasValue)
            options.shot = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--update-mode" && hasValue)
            options.updateMode = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--view-antialiasing")
            options.viewAntialiasing = true;
    }
    return options;
}
} // namespace

int main(int argc, char** argv) {
    const TOptions options = ParseOptions(argc, argv);
    return options.oneCase.isEmpty() ? RunAllCases(options, argc, argv)
                                     : RunCase(options, argc, argv);
}
