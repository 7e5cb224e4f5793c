// SPDX-License-Identifier: MIT
// Widgets painted from cached images: a change to a turned widget shows in the next frame, as it
// does with plain proxies, and frames in which no widget changed render no widget again. With
// caching off, a widget paints exactly as in a plain proxy: the reference for all of this.
#include "FormProbes.h"
#include "TCachedProxyWidget.h"
#include "TFormFixture.h"
#include "TurnedPose.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QToolButton>

#include <QtMath>

#include <algorithm>
#include <array>

using Velmora::TCachedProxyWidget;
using Velmora::TProxyControl;

namespace {
// A change that a user or the program makes to one widget of a shown window.
struct TChange {
    const char* name;
    const char* widget; // the physics widget that shows the change
    void (*apply)(TFormFmxPhysics& form);
};

QPoint CentreInViewport(TFormFmxPhysics& form, QWidget& widget) {
    return ViewportPointOf(*ViewOf(form), widget, QPointF(widget.rect().center()));
}

const TChange kChanges[] = {
    {"typing into the edit", "TextBox1",
     [](TFormFmxPhysics& form) {
         auto* edit = form.FindComponent("TextBox1");
         QTest::mouseClick(ViewOf(form)->viewport(), Qt::LeftButton, {},
                           CentreInViewport(form, *edit));
         QTest::keyClicks(QApplication::focusWidget(), "WWW");
     }},
    {"slider moved", "TrackBar6",
     [](TFormFmxPhysics& form) {
         qobject_cast<QSlider*>(form.FindComponent("TrackBar6"))->setValue(90);
     }},
    {"check box toggled", "CheckBox1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QCheckBox*>(form.FindComponent("CheckBox1"))->toggle();
     }},
    {"combo index", "StringComboBox1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QComboBox*>(form.FindComponent("StringComboBox1"))->setCurrentIndex(2);
     }},
    {"combo list opened", "StringComboBox1",
     [](TFormFmxPhysics& form) {
         auto* combo = qobject_cast<QComboBox*>(form.FindComponent("StringComboBox1"));
         QTest::mouseClick(ViewOf(form)->viewport(), Qt::LeftButton, {},
                           CentreInViewport(form, *combo));
         QTRY_VERIFY(combo->view()->isVisible());
     }},
    {"progress value", "ProgressBar1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QProgressBar*>(form.FindComponent("ProgressBar1"))->setValue(90);
     }},
    {"panel's tool button pressed", "Panel1",
     [](TFormFmxPhysics& form) {
         qobject_cast<QToolButton*>(form.FindComponent("SpeedButton2"))->setDown(true);
     }},
};

// The next frame of the window's scene, painted as the window paints it.
QImage Frame(TFormFmxPhysics& form) {
    return ViewOf(form)->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The pixels that differ by more than `threshold` in some channel between two frames.
QImage ChangeMask(const QImage& before, const QImage& after, int threshold) {
    QImage mask(before.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            mask.bits()[y * mask.bytesPerLine() + x] =
                ChannelDistance(before.pixel(x, y), after.pixel(x, y)) > threshold ? 1 : 0;
    return mask;
}

bool NearAChange(const QImage& mask, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < mask.width() && ny < mask.height() &&
                mask.constBits()[ny * mask.bytesPerLine() + nx])
                return true;
        }
    return false;
}

// The frames before and after a change, in a fresh window whose widgets are painted from cached
// images or, with caching off, as plain proxies paint them.
struct TFrames {
    QImage before;
    QImage after;
    int rendersOfTheChanged = 0; // of the changed widget, by the change (cached painting only)
};

TFrames FramesAround(const TChange& change, bool caching) {
    TFrames frames;
    TFormFixture f;
    TCachedProxyWidget::setCachingInScene(*ViewOf(*f.Form)->scene(), caching);
    f.Form->show();
    f.Form->activateWindow();
    if (!QTest::qWaitForWindowActive(f.Form.get()))
        return frames;
    TurnEveryControl(ControlsOf(*f.Form));
    QCoreApplication::processEvents();
    frames.before = Frame(*f.Form);
    auto* proxy = qobject_cast<TCachedProxyWidget*>(
        f.Form->FindComponent(change.widget)->graphicsProxyWidget());
    const int rendersBefore = proxy->renderCount();
    change.apply(*f.Form);
    // One pass of the event loop: what happens between two ticks.
    QCoreApplication::processEvents();
    frames.after = Frame(*f.Form);
    frames.rendersOfTheChanged = proxy->renderCount() - rendersBefore;
    return frames;
}

enum class TProxyKind { Plain, CachingOff, Cached };

// One widget in a scene of its own, turned by a slant angle at a fractional place, in a proxy of
// the given kind, painted as a view on a screen of any device pixel ratio paints it.
struct TOneWidgetScene {
    static constexpr QRectF kArea{0, 0, 200, 140}; // logical px
    // Logical px; at ratios 1.25 and 1.5 neither side is a whole number of image pixels.
    static constexpr QRectF kPlace{40.25, 60.5, 121, 19};

    TOneWidgetScene(QWidget* widget, TProxyKind kind) : scene(kArea) {
        const bool seeThrough = !widget->autoFillBackground();
        if (kind == TProxyKind::Plain) {
            // What TCachedProxyWidget::embed does to a widget, on a plain proxy.
            if (seeThrough)
                widget->setAttribute(Qt::WA_TranslucentBackground);
            widget->setMinimumSize(1, 1);
            proxy = scene.addWidget(widget);
        } else {
            TCachedProxyWidget* cached = TCachedProxyWidget::embed(scene, widget, seeThrough);
            cached->setCaching(kind == TProxyKind::Cached);
            proxy = cached;
        }
        proxy->setGeometry(kPlace);
        proxy->setTransformOriginPoint(kPlace.width() / 2, kPlace.height() / 2);
        proxy->setRotation(-33.3);
    }

    // The scene on white, in device pixels of `ratio` per logical pixel.
    QImage Paint(qreal ratio) {
        QImage image(qCeil(kArea.width() * ratio), qCeil(kArea.height() * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        scene.render(&painter, kArea, kArea);
        return image;
    }

    QGraphicsScene scene;
    QGraphicsProxyWidget* proxy = nullptr; // owned by the scene
};

QWidget* CheckedBox() {
    auto* box = new QCheckBox("CheckBox");
    box->setChecked(true);
    return box;
}

// A widget that fills all of itself in black: its silhouette is its bounds.
QWidget* BlackBlock() {
    auto* block = new QWidget;
    QPalette palette = block->palette();
    palette.setColor(QPalette::Window, Qt::black);
    block->setPalette(palette);
    block->setAutoFillBackground(true);
    return block;
}

// How far, on average, the black silhouette of `image` reaches beyond that of `reference` on each
// side of the turned proxy (left, top, right, bottom), in device pixels: the difference in
// coverage summed over the pixels nearest that side, over the side's length.
std::array<double, 4> SideOffsets(const QImage& image, const QImage& reference,
                                  const QGraphicsProxyWidget& proxy) {
    const qreal ratio = image.devicePixelRatio();
    const QTransform toLocal = proxy.sceneTransform().inverted();
    const qreal w = proxy.size().width(), h = proxy.size().height();
    std::array<double, 4> offsets{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF local = toLocal.map(QPointF(x + 0.5, y + 0.5) / ratio);
            const std::array<qreal, 4> inside{local.x(), local.y(), w - local.x(), h - local.y()};
            const auto side = std::min_element(inside.begin(), inside.end()) - inside.begin();
            offsets[side] += (qGray(reference.pixel(x, y)) - qGray(image.pixel(x, y))) / 255.0;
        }
    for (std::size_t side = 0; side < 4; ++side)
        offsets[side] /= (side % 2 == 0 ? h : w) * ratio;
    return offsets;
}
} // namespace

class TstCachedProxy : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void cachingOffPaintsAsAPlainProxy_data() { Ratios(); }
    void cachingOffPaintsAsAPlainProxy();
    void imageCoversExactlyWhatPlainCovers_data() { Ratios(); }
    void imageCoversExactlyWhatPlainCovers();
    void newRatioRendersAfresh_data();
    void newRatioRendersAfresh();
    void changeShowsInTheNextFrame_data();
    void changeShowsInTheNextFrame();
    void unchangedWidgetsAreNotRenderedAgain();

private:
    void Ratios();
};

void TstCachedProxy::Ratios() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("ratio %g", ratio) << ratio;
}

void TstCachedProxy::cachingOffPaintsAsAPlainProxy() {
    QFETCH(qreal, ratio);
    const QImage plain = TOneWidgetScene(CheckedBox(), TProxyKind::Plain).Paint(ratio);
    QImage blank(plain.size(), plain.format());
    blank.fill(Qt::white);
    QVERIFY2(plain != blank, "nothing painted");
    QCOMPARE(TOneWidgetScene(CheckedBox(), TProxyKind::CachingOff).Paint(ratio), plain);
    // The comparison tells the two ways apart: a turned image is resampled differently.
    QVERIFY(TOneWidgetScene(CheckedBox(), TProxyKind::Cached).Paint(ratio) != plain);
}

void TstCachedProxy::imageCoversExactlyWhatPlainCovers() {
    QFETCH(qreal, ratio);
    TOneWidgetScene plain(BlackBlock(), TProxyKind::Plain);
    TOneWidgetScene cached(BlackBlock(), TProxyKind::Cached);
    const QImage reference = plain.Paint(ratio);
    QVERIFY2(reference.pixelColor(reference.rect().center()) == Qt::black,
             "the block is not there");
    const std::array<double, 4> offsets =
        SideOffsets(cached.Paint(ratio), reference, *cached.proxy);
    // A crack or a clipped edge a quarter of an image pixel wide shows as 0.15 device pixels.
    const char* sides[] = {"left", "top", "right", "bottom"};
    for (std::size_t side = 0; side < offsets.size(); ++side)
        QVERIFY2(std::abs(offsets[side]) < 0.1,
                 qPrintable(QString("%1 side: %2 device px").arg(sides[side]).arg(offsets[side])));
}

void TstCachedProxy::newRatioRendersAfresh_data() {
    QTest::addColumn<qreal>("before");
    QTest::addColumn<qreal>("after");
    QTest::addColumn<bool>("sameImageSize");
    QTest::newRow("1 to 2") << 1.0 << 2.0 << false;
    QTest::newRow("2 to 1.25") << 2.0 << 1.25 << false;
    QTest::newRow("1.25 to 1.5") << 1.25 << 1.5 << false;
    // So close that the image comes out just as large: only the ratio tells the image is stale.
    QTest::newRow("2 to 2.004") << 2.0 << 2.004 << true;
}

void TstCachedProxy::newRatioRendersAfresh() {
    QFETCH(qreal, before);
    QFETCH(qreal, after);
    QFETCH(bool, sameImageSize);
    TOneWidgetScene moved(CheckedBox(), TProxyKind::Cached);
    const auto& proxy = static_cast<const TCachedProxyWidget&>(*moved.proxy);
    moved.Paint(before);
    const QSize sizeBefore = proxy.imageSize();
    const QImage painted = moved.Paint(after);
    QCOMPARE(proxy.imageSize() == sizeBefore, sameImageSize);
    QCOMPARE(painted, TOneWidgetScene(CheckedBox(), TProxyKind::Cached).Paint(after));
}

void TstCachedProxy::changeShowsInTheNextFrame_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(kChanges); ++i)
        QTest::newRow(kChanges[i].name) << static_cast<int>(i);
}

void TstCachedProxy::changeShowsInTheNextFrame() {
    QFETCH(int, index);
    const TChange& change = kChanges[index];
    const TFrames plain = FramesAround(change, false);
    const TFrames cached = FramesAround(change, true);
    QVERIFY(!plain.before.isNull() && !cached.before.isNull());

    // Every pixel that the change clearly altered in the plain window is altered in the cached
    // one too, give or take a pixel for the different resampling of turned edges.
    const QImage plainChange = ChangeMask(plain.before, plain.after, 64);
    const QImage cachedChange = ChangeMask(cached.before, cached.after, 24);
    int changed = 0, shown = 0;
    for (int y = 0; y < plainChange.height(); ++y)
        for (int x = 0; x < plainChange.width(); ++x) {
            if (!plainChange.constBits()[y * plainChange.bytesPerLine() + x])
                continue;
            ++changed;
            shown += NearAChange(cachedChange, x, y);
        }
    QVERIFY2(changed > 0, "the change alters no pixel even with plain proxies");
    QVERIFY2(shown >= changed * 95 / 100,
             qPrintable(QString("%1 of %2 changed pixels shown").arg(shown).arg(changed)));
    // The combo's open list covers most of the combo's own change: count its renders too.
    QVERIFY(cached.rendersOfTheChanged > 0);
}

void TstCachedProxy::unchangedWidgetsAreNotRenderedAgain() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    // A grab paints the widgets under the toolbar too, which the window itself leaves unpainted.
    ViewOf(*f.Form)->viewport()->grab();
    std::vector<TCachedProxyWidget*> proxies;
    for (TControl* control : ControlsOf(*f.Form))
        proxies.push_back(
            qobject_cast<TCachedProxyWidget*>(&static_cast<TProxyControl*>(control)->Proxy()));
    const auto renders = [&] {
        std::vector<int> counts;
        for (TCachedProxyWidget* proxy : proxies)
            counts.push_back(proxy->renderCount());
        return counts;
    };
    for (int count : renders())
        QCOMPARE(count, 1);

    // The widgets fall and turn; each frame moves them, none changes them.
    const std::vector<int> first = renders();
    const float startY = ControlsOf(*f.Form).front()->GetPositionY();
    f.Form->ButtonPhysicsClick();
    for (int frame = 0; frame < 60; ++frame) {
        QVERIFY(f.Tick());
        ViewOf(*f.Form)->viewport()->repaint();
    }
    QVERIFY(ControlsOf(*f.Form).front()->GetPositionY() > startY + 30);
    QCOMPARE(renders(), first);

    // Repainting a still scene renders nothing either.
    f.Form->ButtonPhysicsClick();
    for (int frame = 0; frame < 5; ++frame)
        ViewOf(*f.Form)->viewport()->repaint();
    QCOMPARE(renders(), first);
}

QTEST_MAIN(TstCachedProxy)
#include "tst_cachedproxy.moc"
