// SPDX-License-Identifier: MIT
// The image a loose widget is painted from is bounded: a window-sized widget at a high device
// pixel ratio gets a coarser image, never below the device's own resolution, and beyond that no
// image at all, painted as a plain proxy would paint it.
#include "FailOnAnyWarning.h"
#include "NoWindowLeft.h"
#include "TCachedProxyWidget.h"

#include <QtTest>
#include <QtWidgets>

using Velmora::TCachedProxyWidget;

class TstCacheBound : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }
    void cleanup() { VerifyNoWindowLeft(); }
    void imageMemoryIsBounded_data();
    void imageMemoryIsBounded();
};

void TstCacheBound::imageMemoryIsBounded_data() {
    QTest::addColumn<QSize>("size");  // the widget's, logical pixels
    QTest::addColumn<qreal>("ratio"); // the device's pixel ratio
    QTest::addColumn<QSize>("image"); // expected; empty: painted without one
    QTest::newRow("small widget, ratio 1: ratio + 1") << QSize(200, 100) << 1.0 << QSize(400, 200);
    QTest::newRow("small widget, ratio 2: ratio + 1") << QSize(200, 100) << 2.0 << QSize(600, 300);
    QTest::newRow("1920 x 1080, ratio 1: 2 fits, just")
        << QSize(1920, 1080) << 1.0 << QSize(3840, 2160);
    // 5760 x 3240 would be 71 MiB: coarser, to just under 32 MiB, still finer than the device.
    QTest::newRow("1920 x 1080, ratio 2: as fine as fits")
        << QSize(1920, 1080) << 2.0 << QSize(3862, 2172);
    QTest::newRow("1920 x 1080, ratio 1.5: as fine as fits")
        << QSize(1920, 1080) << 1.5 << QSize(3862, 2172);
    QTest::newRow("1920 x 1080, ratio 3: no image") << QSize(1920, 1080) << 3.0 << QSize(0, 0);
}

void TstCacheBound::imageMemoryIsBounded() {
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QSize, image);
    QGraphicsScene scene;
    auto* label = new QLabel("A large widget");
    label->setAutoFillBackground(true);
    label->resize(size);
    TCachedProxyWidget* proxy = TCachedProxyWidget::embed(scene, label, false);
    proxy->resize(size);

    QImage device(size * ratio, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::white);
    QPainter painter(&device);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();

    QCOMPARE(proxy->imageSize(), image);
    QVERIFY(qint64(proxy->imageSize().width()) * proxy->imageSize().height() <=
            TCachedProxyWidget::kMaxImagePixels);
    // Painted either way: the label's fill, not the white underneath.
    const QColor centre = device.pixelColor(device.width() / 2, device.height() / 2);
    QCOMPARE(centre, label->palette().color(QPalette::Window));
}

QTEST_MAIN(TstCacheBound)
#include "tst_cache_bound.moc"
