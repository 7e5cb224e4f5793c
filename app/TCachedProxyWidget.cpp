#include "TCachedProxyWidget.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

TCachedProxyWidget::TCachedProxyWidget(QGraphicsItem* parent) : QGraphicsProxyWidget(parent) {}

void TCachedProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget* widget) {
    Q_UNUSED(option);
    Q_UNUSED(widget);
    QWidget* embedded = this->widget();
    if (!embedded || !embedded->isVisible())
        return;
    const QRectF bounds(QPointF(0, 0), size());
    if (bounds.isEmpty())
        return;

    const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal scale = deviceRatio * kImageScale;
    const QSize imageSize = (bounds.size() * scale).toSize();
    if (FDirty || FImage.size() != imageSize)
        RenderWidget(imageSize, scale);

    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (!smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(bounds, FImage);
    if (!smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void TCachedProxyWidget::RenderWidget(const QSize& imageSize, qreal scale) {
    if (FImage.size() != imageSize)
        FImage = QImage(imageSize, QImage::Format_ARGB32_Premultiplied);
    // A device pixel ratio on the image makes the widget paint at its own size, in finer pixels.
    FImage.setDevicePixelRatio(scale);
    FImage.fill(Qt::transparent);
    QPainter imagePainter(&FImage);
    widget()->render(&imagePainter, QPoint(), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    imagePainter.end();
    FDirty = false;
    ++FRenderCount;
}

bool TCachedProxyWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::UpdateRequest: // update() anywhere in the embedded tree
        case QEvent::UpdateLater:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            FDirty = true;
            break;
        default:
            break;
        }
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}
