// SPDX-License-Identifier: MIT
// What does the library cost? Any window's widgets falling and flying home, in real time on the
// real QTimer and steady clock, as a user of the library runs them:
//   fall    a generated grid of 60 widgets falling: ticks per second, painted frames per second
//           and CPU, once painted from cached images (as the library paints) and once plain
//           (every widget rendered turned on every frame, as QGraphicsProxyWidget does);
//   flight  "Put back": the flight home of the program's window and of the 60-widget grid,
//           frames per second of the flight and its CPU;
//   return  each form of the library's tests, fallen and put back: pixels that differ from the
//           window before the fall (0 is right);
//   memory  the cached images of a 1920 x 1080 container at device pixel ratios 1 and 2: the grid
//           of 60, and one widget filling the whole container.
//
// Runs:
//   scripts/bench                                  with the window benchmarks, on both platforms
//   QT_QPA_PLATFORM=offscreen build/bench/gravity_bench [--seconds S] [--flights N]

#include "ContainerForms.h"
#include "GravityPrivate.h"
#include "ImageDiff.h"
#include "TCachedProxyWidget.h"
#include "TLooseWidget.h"
#include "TStage.h"
#include "uFormFmxPhysics.h"

#include <velmora/Gravity.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtWidgets>

#include <cstdio>
#include <functional>

#include <sys/resource.h>

using Velmora::TCachedProxyWidget;
using Velmora::TStage;

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Counts the paint events of one widget (a stage's viewport): the frames it shows.
class TFrameCounter final : public QObject {
public:
    explicit TFrameCounter(QWidget& widget) { widget.installEventFilter(this); }
    int frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        frames += event->type() == QEvent::Paint;
        return false;
    }
};

/// A dialog of 60 widgets in a 10 x 6 grid: buttons, labels, check boxes, line edits, sliders.
std::unique_ptr<QWidget> Grid60(QSize size) {
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    for (int i = 0; i < 60; ++i) {
        QWidget* w = nullptr;
        const QString text = QString::number(i);
        switch (i % 5) {
        case 0:
            w = new QPushButton("Button " + text);
            break;
        case 1:
            w = new QLabel("Label " + text);
            break;
        case 2:
            w = new QCheckBox("Check " + text);
            break;
        case 3:
            w = new QLineEdit("Edit " + text);
            break;
        default:
            w = new QSlider(Qt::Horizontal);
            break;
        }
        grid->addWidget(w, i / 10, i % 10);
    }
    window->resize(size);
    return window;
}

/// The stage's viewport of a loose Gravity.
QWidget* Viewport(Velmora::Gravity& gravity) {
    TStage* stage = Velmora::GravityPrivate::get(gravity)->stage();
    return stage && stage->view() ? stage->view()->viewport() : nullptr;
}

struct TRun {
    double seconds = 0, cpu = 0;
    int ticks = 0, frames = 0;
};

/// Lets the widgets of `gravity` fall for `seconds` of real time and measures it.
TRun Fall(Velmora::Gravity& gravity, double seconds, bool caching) {
    gravity.start();
    TCachedProxyWidget::setCachingInScene(Velmora::GravityPrivate::get(gravity)->stage()->scene(),
                                          caching);
    RunFor(200); // settling into the timer
    TFrameCounter counter(*Viewport(gravity));
    int ticks = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    const double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // Ticks are the world's own: 15 ms apart, counted by a twin timer of the same kind.
    probe.setTimerType(Qt::PreciseTimer);
    probe.start(15);
    RunFor(static_cast<int>(seconds * 1000));
    probe.stop();
    TRun run{wall.nsecsElapsed() / 1e9, CpuSeconds() - cpu, ticks, counter.frames};
    gravity.freeze();
    return run;
}

/// Puts the loose widgets of `gravity` back and measures the flight until it lands.
TRun Flight(Velmora::Gravity& gravity) {
    TFrameCounter counter(*Viewport(gravity));
    QSignalSpy finished(&gravity, &Velmora::Gravity::putBackFinished);
    const double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    gravity.putBack();
    finished.wait(5000);
    return {wall.nsecsElapsed() / 1e9, CpuSeconds() - cpu, 0, counter.frames};
}

/// Bytes of every cached image of the loose widgets of `gravity` after painting its scene once
/// on a device of `ratio`.
qint64 ImageBytes(Velmora::Gravity& gravity, qreal ratio) {
    QGraphicsScene& scene = Velmora::GravityPrivate::get(gravity)->stage()->scene();
    const QRectF area = scene.sceneRect();
    QImage device((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    qint64 bytes = 0;
    for (TCachedProxyWidget* proxy : TCachedProxyWidget::inScene(scene))
        bytes += qint64(proxy->imageSize().width()) * proxy->imageSize().height() * 4;
    return bytes;
}

void PrintRun(const char* what, const TRun& run) {
    std::printf("%-40s %6.2f s %6.1f ticks/s %6.1f frames/s  CPU %5.1f %%\n", what, run.seconds,
                run.ticks / run.seconds, run.frames / run.seconds, 100.0 * run.cpu / run.seconds);
}

} // namespace

// The offscreen platform says on every reparenting that it cannot reparent native windows, which
// none of these are: that noise would bury the figures.
QtMessageHandler g_standardHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_standardHandler(type, context, message);
}

int main(int argc, char* argv[]) {
    g_standardHandler = qInstallMessageHandler(QuietOffscreen);
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    QCommandLineParser parser;
    parser.addOption({"seconds", "Real seconds each fall is measured for.", "S", "3"});
    parser.addOption({"flights", "Flights home measured per window.", "N", "5"});
    parser.addHelpOption();
    parser.process(app);
    const double seconds = parser.value("seconds").toDouble();
    const int flights = parser.value("flights").toInt();
    std::printf("gravity_bench on %s, device pixel ratio %.2g\n",
                qPrintable(QGuiApplication::platformName()), app.devicePixelRatio());

    std::printf("\nfall: 60 widgets in a grid, %.0f s each\n", seconds);
    for (const bool caching : {true, false}) {
        auto window = Grid60(QSize(960, 540));
        window->show();
        auto* gravity = new Velmora::Gravity(window.get());
        PrintRun(caching ? "  cached" : "  plain", Fall(*gravity, seconds, caching));
    }

    std::printf("\nflight home, %d flights each, after a fall of 1 s\n", flights);
    {
        TFormFmxPhysics form;
        form.show();
        TRun total;
        for (int i = 0; i < flights; ++i) {
            form.ButtonPhysicsClick();
            RunFor(1000);
            const TRun run = Flight(*form.GetGravity());
            total.seconds += run.seconds;
            total.cpu += run.cpu;
            total.frames += run.frames;
            RunFor(100);
        }
        total.ticks = static_cast<int>(total.seconds / 0.015);
        PrintRun("  the program's window", total);
    }
    {
        auto window = Grid60(QSize(960, 540));
        window->show();
        auto* gravity = new Velmora::Gravity(window.get());
        TRun total;
        for (int i = 0; i < flights; ++i) {
            gravity->start();
            RunFor(1000);
            const TRun run = Flight(*gravity);
            total.seconds += run.seconds;
            total.cpu += run.cpu;
            total.frames += run.frames;
        }
        total.ticks = static_cast<int>(total.seconds / 0.015);
        PrintRun("  60 widgets in a grid", total);
    }

    std::printf("\nreturn: pixels differing after a fall of 1 s and the flight home\n");
    const std::pair<const char*, TContainerForm (*)()> forms[] = {
        {"grid with spans, group box, tab widget", &GridDialog},
        {"form layout", &FormLayout},
        {"nested box layouts", &NestedBoxes},
        {"splitter and frame", &SplitterAndFrame},
        {"splitter as the container", &SplitterItself},
        {"no layout, a hidden child", &NoLayoutWithAHiddenChild},
        {"inherited style sheet, font, palette", &InheritedLook},
        {"main window's central widget", &MainWindowCentral},
    };
    for (const auto& [name, build] : forms) {
        TContainerForm form = build();
        form.Window->show();
        RunFor(100);
        const QImage before = form.Window->grab().toImage();
        auto* gravity = new Velmora::Gravity(form.Container);
        gravity->start();
        RunFor(1000);
        Flight(*gravity);
        RunFor(50);
        std::printf("  %-40s %d\n", name, DifferingPixels(before, form.Window->grab().toImage()));
    }

    std::printf("\nmemory: cached images of a 1920 x 1080 container\n");
    for (const qreal ratio : {1.0, 2.0}) {
        auto grid = Grid60(QSize(1920, 1080));
        grid->show();
        auto* gravity = new Velmora::Gravity(grid.get());
        gravity->rebuild();
        std::printf("  60 widgets in a grid, ratio %.0f: %7.1f MiB\n", ratio,
                    ImageBytes(*gravity, ratio) / 1048576.0);
        QWidget whole;
        auto* tabs = new QTabWidget(&whole);
        tabs->addTab(new QTextEdit("filling the window"), "One");
        auto* layout = new QVBoxLayout(&whole);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tabs);
        whole.resize(1920, 1080);
        whole.show();
        auto* wholeGravity = new Velmora::Gravity(&whole);
        wholeGravity->rebuild();
        std::printf("  one widget filling it, ratio %.0f:  %7.1f MiB (unbounded: %.1f MiB)\n",
                    ratio, ImageBytes(*wholeGravity, ratio) / 1048576.0,
                    1920.0 * 1080 * (ratio + 1) * (ratio + 1) * 4 / 1048576.0);
    }
    return 0;
}
