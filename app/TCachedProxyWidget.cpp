#include "TCachedProxyWidget.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QPainter>
#include <QWidget>

TCachedProxyWidget::TCachedProxyWidget(QGraphicsItem* parent) : QGraphicsProxyWidget(parent) {}

TCachedProxyWidget* TCachedProxyWidget::embed(QGraphicsScene& scene, QWidget* widget,
                                              bool seeThrough) {
    // An embedded widget is a window of its own and fills its background unless told not to.
    if (seeThrough)
        widget->setAttribute(Qt::WA_TranslucentBackground);
    // Proxies are never smaller than their widget's minimum size, which defaults to its minimum
    // size hint (a scroll bar wants more than 18 px, most controls more than 19 px in height).
    widget->setMinimumSize(1, 1);
    auto* proxy = new TCachedProxyWidget;
    proxy->setWidget(widget);
    scene.addItem(proxy);
    // A proxy takes focus by default, even for a label or a panel.
    proxy->setFocusPolicy(widget->focusPolicy());
    return proxy;
}

void TCachedProxyWidget::setCachingInScene(const QGraphicsScene& scene, bool caching) {
    for (QGraphicsItem* item : scene.items())
        if (auto* proxy = dynamic_cast<TCachedProxyWidget*>(item))
            proxy->setCaching(caching);
}

void TCachedProxyWidget::setCaching(bool caching) {
    if (caching == m_caching)
        return;
    m_caching = caching;
    // Off, the proxy keeps no image; back on, its first paint renders the widget afresh.
    m_image = QImage();
    m_dirty = true;
    update();
}

void TCachedProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget* widget) {
    if (!m_caching) {
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    QWidget* embedded = this->widget();
    if (!embedded || !embedded->isVisible())
        return;
    const QRectF bounds(QPointF(0, 0), size());
    if (bounds.isEmpty())
        return;

    const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal scale = deviceRatio * kImageScale;
    const QSize imageSize = (bounds.size() * scale).toSize();
    if (m_dirty || m_image.size() != imageSize)
        renderWidget(imageSize, scale);

    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (!smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(bounds, m_image);
    if (!smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void TCachedProxyWidget::renderWidget(const QSize& imageSize, qreal scale) {
    if (m_image.size() != imageSize)
        m_image = QImage(imageSize, QImage::Format_ARGB32_Premultiplied);
    // A device pixel ratio on the image makes the widget paint at its own size, in finer pixels.
    m_image.setDevicePixelRatio(scale);
    m_image.fill(Qt::transparent);
    QPainter imagePainter(&m_image);
    widget()->render(&imagePainter, QPoint(), QRegion(),
                     QWidget::DrawWindowBackground | QWidget::DrawChildren);
    imagePainter.end();
    m_dirty = false;
    ++m_renderCount;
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
            m_dirty = true;
            break;
        default:
            break;
        }
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}
