// SPDX-License-Identifier: MIT
// How sharp are the turned widgets painted from cached images, against the same widgets rendered
// turned by plain proxies, at each device pixel ratio? And what does each image resolution cost?
//
// The real window (TFormFmxPhysics), every widget turned by its own slant angle at a fractional
// place (TurnEveryControl), its view grabbed at the screen's ratio once with caching off (plain:
// each widget rendered turned, as QGraphicsProxyWidget does) and once for each image resolution
// rule. Sharpness is the mean Sobel gradient magnitude of the grey levels over the device pixels
// that the turned widgets cover: softer text and edges give smaller gradients. The rule that
// TCachedProxyWidget paints by is marked.
//
// Each ratio runs in a fresh process of its own (this program again, with --at), under
// QT_SCALE_FACTOR set to that ratio; the parent prints one table.
//
// Runs:
//   QT_QPA_PLATFORM=offscreen build/bench/sharpness_bench             ratios 1, 1.25, 1.5 and 2
//   build/bench/sharpness_bench --ratios 1.75,3                       other ratios
//   build/bench/sharpness_bench --picture docs/turned-plain-vs-cached-2x.png
//                                     also the picture: plain and cached side by side at ratio 2
//   build/bench/sharpness_bench --picture a.png --picture-ratio 1     ...or at another ratio

#include "FormProbes.h"
#include "SelfProcess.h"
#include "TCachedProxyWidget.h"
#include "TProxyControl.h"
#include "TurnedPose.h"
#include "uFormFmxPhysics.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using Velmora::TCachedProxyWidget;
using Velmora::TProxyControl;

namespace {
struct TOptions {
    QList<double> ratios{1.0, 1.25, 1.5, 2.0};
    double at = 0;   // > 0: measure at this ratio, in this process
    QString picture; // where to save the side-by-side picture, or empty
    double pictureRatio = 2.0;
};

/// An image resolution to compare: image pixels per logical pixel at a device pixel ratio.
struct TRule {
    const char* name;
    TCachedProxyWidget::TImageScaleRule rule;
};

const TRule kRules[] = {
    {"ratio", [](qreal ratio) { return ratio; }},
    {"max(2,ratio)", [](qreal ratio) { return std::max(2.0, ratio); }},
    {"ratio+1", [](qreal ratio) { return ratio + 1.0; }},
    {"2*ratio", [](qreal ratio) { return 2.0 * ratio; }},
};

// The logical area of the window shown in the picture: the check box, the radio button, the combo
// box and part of the edit, turned.
const QRectF kPictureArea(20, 180, 320, 170);

// Grabs timed per rule, with the images made afresh and from the kept ones; the medians count.
constexpr int kRepeats = 15;

// ---- measuring ---------------------------------------------------------------------------------

// The device pixels of `frame` that the turned widgets cover, as a mask of 0 and 1.
QImage WidgetMask(const TFormFmxPhysics& form, const QImage& frame) {
    QImage mask(frame.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.scale(frame.devicePixelRatio(), frame.devicePixelRatio());
    for (const TControl* control : ControlsOf(form)) {
        const QGraphicsProxyWidget& proxy = static_cast<const TProxyControl*>(control)->Proxy();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(1, 1, 1));
        painter.drawPolygon(ViewOf(form)->mapFromScene(proxy.mapToScene(proxy.boundingRect())));
    }
    return mask;
}

// Mean Sobel gradient magnitude of the grey levels of `frame` over the pixels `mask` marks.
double MeanGradient(const QImage& frame, const QImage& mask) {
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const auto at = [&](int x, int y) { return double(grey.constScanLine(y)[x]); };
    double sum = 0;
    long count = 0;
    for (int y = 1; y + 1 < grey.height(); ++y)
        for (int x = 1; x + 1 < grey.width(); ++x) {
            if (!mask.constScanLine(y)[x])
                continue;
            const double gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) -
                              at(x - 1, y - 1) - 2 * at(x - 1, y) - at(x - 1, y + 1);
            const double gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) -
                              at(x - 1, y - 1) - 2 * at(x, y - 1) - at(x + 1, y - 1);
            sum += std::sqrt(gx * gx + gy * gy);
            ++count;
        }
    return count > 0 ? sum / count : 0;
}

QImage Grab(TFormFmxPhysics& form) {
    return ViewOf(form)->viewport()->grab().toImage();
}

/// One build at one ratio: sharpness, and for cached builds the images' memory and render time.
struct TFigures {
    QImage frame;
    double gradient = 0;
    double imageKiB = 0;
    double renderMs = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Paints with every image made by `rule` (caching on) or as plain proxies (rule null), then
// times kRepeats grabs with the images made afresh against as many from the kept images.
TFigures Measure(TFormFmxPhysics& form, TCachedProxyWidget::TImageScaleRule rule) {
    const QGraphicsScene& scene = *ViewOf(form)->scene();
    const QList<TCachedProxyWidget*> proxies = TCachedProxyWidget::inScene(scene);
    TCachedProxyWidget::setCachingInScene(scene, rule != nullptr);
    TFigures figures;
    std::vector<double> renderAndPaint, paint;
    for (int i = 0; i < (rule ? kRepeats : 1); ++i) {
        for (TCachedProxyWidget* proxy : proxies)
            if (rule)
                proxy->setImageScaleRule(rule); // the next paint renders the widget afresh
        QElapsedTimer timer;
        timer.start();
        figures.frame = Grab(form);
        renderAndPaint.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        Grab(form);
        paint.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (rule)
        figures.renderMs = Median(renderAndPaint) - Median(paint);
    figures.gradient = MeanGradient(figures.frame, WidgetMask(form, figures.frame));
    for (const TCachedProxyWidget* proxy : proxies)
        figures.imageKiB += proxy->imageSize().width() * proxy->imageSize().height() * 4 / 1024.0;
    return figures;
}

// The picture area of a frame, one pixel per device pixel.
QImage PictureArea(const QImage& frame) {
    const qreal ratio = frame.devicePixelRatio();
    QImage area = frame.copy(
        QRect((kPictureArea.topLeft() * ratio).toPoint(), (kPictureArea.size() * ratio).toSize()));
    area.setDevicePixelRatio(1);
    return area;
}

// Plain on the left, cached on the right, each the picture area at device pixels, captioned.
bool SavePicture(const QImage& plain, const QImage& cached, const QString& cachedCaption,
                 const QString& path) {
    const QImage left = PictureArea(plain), right = PictureArea(cached);
    constexpr int kGap = 8, kCaption = 20; // px
    QImage picture(left.width() + kGap + right.width(), left.height() + kCaption,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, kCaption, left);
    painter.drawImage(left.width() + kGap, kCaption, right);
    painter.drawText(QRect(0, 0, left.width(), kCaption), Qt::AlignCenter,
                     QString("plain proxies, ratio %1").arg(plain.devicePixelRatio()));
    painter.drawText(QRect(left.width() + kGap, 0, right.width(), kCaption), Qt::AlignCenter,
                     cachedCaption);
    painter.end();
    return picture.save(path);
}

// Measures every build at the screen's ratio in this process and prints one result line each.
int RunAt(const TOptions& options, int& argc, char** argv) {
    QApplication app(argc, argv);
    TFormFmxPhysics form;
    form.show();
    for (int i = 0; i < 200 && !(form.windowHandle() && form.windowHandle()->isExposed()); ++i)
        RunFor(10);
    const qreal ratio = form.devicePixelRatioF();
    if (std::abs(ratio - options.at) > 1e-6) {
        std::fprintf(stderr, "sharpness_bench: the window's ratio is %g, not %g\n", ratio,
                     options.at);
        return 1;
    }
    TurnEveryControl(ControlsOf(form));
    RunFor(50);

    const TFigures plain = Measure(form, nullptr);
    std::printf("RESULT ratio=%g build=plain gradient=%.3f\n", ratio, plain.gradient);
    QImage chosen;
    for (const TRule& rule : kRules) {
        const TFigures cached = Measure(form, rule.rule);
        const bool isRule = rule.rule(ratio) == TCachedProxyWidget::imageScaleFor(ratio);
        std::printf("RESULT ratio=%g build=cached rule=%s scale=%g chosen=%d gradient=%.3f "
                    "image_kib=%.0f render_ms=%.2f\n",
                    ratio, rule.name, rule.rule(ratio), isRule, cached.gradient, cached.imageKiB,
                    cached.renderMs);
        if (isRule && chosen.isNull())
            chosen = cached.frame;
    }
    std::fflush(stdout);
    if (!options.picture.isEmpty() && std::abs(ratio - options.pictureRatio) < 1e-6) {
        const QString caption = QString("cached images, %1 image px per px")
                                    .arg(TCachedProxyWidget::imageScaleFor(ratio));
        if (!SavePicture(plain.frame, chosen, caption, options.picture)) {
            std::fprintf(stderr, "sharpness_bench: cannot write %s\n", qPrintable(options.picture));
            return 1;
        }
    }
    return 0;
}

// ---- the table ---------------------------------------------------------------------------------

QList<TResult> RunAtProcess(const TOptions& options, double ratio) {
    QStringList arguments{"--at", QString::number(ratio)};
    if (!options.picture.isEmpty())
        arguments << "--picture" << options.picture << "--picture-ratio"
                  << QString::number(options.pictureRatio);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", QString::number(ratio));
    return RunSelf(arguments, environment);
}

int RunAll(const TOptions& options, int& argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("Velmora sharpness: mean Sobel gradient of the turned widgets' grey levels, over\n"
                "the device pixels they cover; plain proxies against cached images made at each\n"
                "resolution rule (image px per logical px, from the device pixel ratio); * marks\n"
                "the rule the program paints by. Images: the eleven widgets' images in memory;\n"
                "render: rendering all eleven (milliseconds, median of %d). Platform: %s.\n\n",
                kRepeats, qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")));
    std::printf("%6s  %-14s %6s %9s %9s %11s %10s\n", "ratio", "build", "scale", "gradient",
                "vs plain", "images KiB", "render ms");
    int failures = 0;
    for (double ratio : options.ratios) {
        const QList<TResult> results = RunAtProcess(options, ratio);
        if (results.isEmpty() || results.front().value("build") != "plain") {
            std::printf("%6g  failed\n", ratio);
            ++failures;
            continue;
        }
        const double plain = results.front().value("gradient").toDouble();
        std::printf("%6g  %-14s %6s %9.2f %9s %11s %10s\n", ratio, "plain", "-", plain, "-", "-",
                    "-");
        for (const TResult& r : results.mid(1)) {
            const QString build = r.value("rule") + (r.value("chosen") == "1" ? " *" : "");
            const double gradient = r.value("gradient").toDouble();
            std::printf("%6s  %-14s %6.3g %9.2f %8.1f%% %11.0f %10.2f\n", "", qPrintable(build),
                        r.value("scale").toDouble(), gradient, 100.0 * (gradient / plain - 1.0),
                        r.value("image_kib").toDouble(), r.value("render_ms").toDouble());
        }
    }
    return failures == 0 ? 0 : 1;
}

TOptions ParseOptions(int argc, char** argv) {
    QCommandLineParser parser;
    const QCommandLineOption at("at", "Measure at this ratio, in this process.", "ratio");
    const QCommandLineOption ratios("ratios", "The ratios to measure.", "r1,r2,...");
    const QCommandLineOption picture("picture", "Save plain and cached side by side.", "file");
    const QCommandLineOption pictureRatio("picture-ratio", "The picture's ratio.", "ratio");
    parser.addOptions({at, ratios, picture, pictureRatio});
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Options meant for Qt itself (-platform ...) are left to QApplication.
    parser.parse(arguments);

    TOptions options;
    options.at = parser.value(at).toDouble();
    options.picture = parser.value(picture);
    if (parser.isSet(pictureRatio))
        options.pictureRatio = parser.value(pictureRatio).toDouble();
    if (parser.isSet(ratios)) {
        options.ratios.clear();
        for (const QString& ratio : parser.value(ratios).split(','))
            if (ratio.toDouble() > 0)
                options.ratios.append(ratio.toDouble());
    }
    return options;
}
} // namespace

int main(int argc, char** argv) {
    const TOptions options = ParseOptions(argc, argv);
    return options.at > 0 ? RunAt(options, argc, argv) : RunAll(options, argc, argv);
}
