// SPDX-License-Identifier: MIT
#include "TCachedProxyWidget.h"

#include "TStageView.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace Velmora {

namespace {

/// Whether `widget`, a window hiding now, hides because it is being destroyed: past the
/// destructor of its own class (`widgetClass`), or, for a plain widget, taken out of its own focus
/// chain while it still has children, which only its destructor does.
bool IsBeingDestroyed(const QWidget& widget, const QMetaObject* widgetClass) {
    if (widgetClass && widget.metaObject() != widgetClass)
        return true;
    return widget.nextInFocusChain() == &widget &&
           widget.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace

// A plain proxy renders its widget through QWidget::render on every frame; while the item turns,
// that means new glyph caches and clipped shapes on every frame, the bulk of a frame's cost. The
// image is drawn with a smooth transform instead; at imageScaleFor's resolution its turned text
// stays as sharp as text rendered turned. At any ratio, fractional ones included, the image covers
// the item's bounds as the widget rendered turned covers them.
//
// The widget has changed when its window (the embedded top-level widget) receives an update
// request: any update() in the embedded tree posts one there, and the proxy already watches that
// window's events (eventFilter).
//
// With caching off the proxy paints as QGraphicsProxyWidget does: the reference that the cached
// painting is measured and compared against.

qreal TCachedProxyWidget::imageScaleFor(qreal deviceRatio) {
    // Measured with bench/sharpness_bench (docs/performance.md): turned under the bilinear
    // transform, an image at the device's own resolution loses 5 to 10 % of the edge gradient that
    // text rendered turned has; one image pixel per logical pixel more than the device has keeps it
    // within 1 % at ratios 1, 1.25, 1.5 and 2. Twice the ratio is no sharper (its edges alias a
    // little above plain's gradient) and at ratio 2 takes 1.8 times the memory.
    return deviceRatio + 1.0;
}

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
    proxy->m_widgetClass = widget->metaObject();
    scene.addItem(proxy);
    // A proxy takes focus by default, even for a label or a panel; it takes it as the widget and
    // the widgets inside it do, so that Tab and clicks reach a focusable widget in a frame.
    int policy = widget->focusPolicy();
    for (const QWidget* inside : widget->findChildren<QWidget*>())
        policy |= inside->focusPolicy();
    proxy->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    return proxy;
}

QList<TCachedProxyWidget*> TCachedProxyWidget::inScene(const QGraphicsScene& scene) {
    QList<TCachedProxyWidget*> proxies;
    for (QGraphicsItem* item : scene.items())
        if (auto* proxy = dynamic_cast<TCachedProxyWidget*>(item))
            proxies.append(proxy);
    return proxies;
}

void TCachedProxyWidget::setCachingInScene(const QGraphicsScene& scene, bool caching) {
    for (TCachedProxyWidget* proxy : inScene(scene))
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

void TCachedProxyWidget::setImageScaleRule(TImageScaleRule rule) {
    m_imageScaleRule = rule;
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
    qreal scale = m_imageScaleRule(deviceRatio);
    const qreal area = bounds.width() * bounds.height();
    if (area * scale * scale > static_cast<qreal>(kMaxImagePixels)) {
        scale = std::sqrt(static_cast<qreal>(kMaxImagePixels) / area);
        if (scale < deviceRatio) {
            m_image = QImage();
            QGraphicsProxyWidget::paint(painter, option, widget);
            return;
        }
    }
    // Whole image pixels, the nearest to the widget's size at that scale, and the whole image drawn
    // onto the whole bounds: what the widget fills at a fractional scale snaps to whole image
    // pixels, so it fills the whole image, and its edges land on the item's edges (stretched by
    // under half an image pixel). Drawing only the exact fraction of a larger image would leave a
    // strip of its edge half see-through; drawing at the exact scale, a crack beside the edge.
    const QSize imageSize = (bounds.size() * scale).toSize();
    // The scale is part of the key: on a screen of another ratio the size may come out the same.
    if (m_dirty || m_image.size() != imageSize || m_image.devicePixelRatio() != scale)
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
    if (watched == widget() && event->type() == QEvent::Hide) {
        // Hiding the proxy passes the focus on (focusNextPrevChild), unless the widget is dying.
        m_widgetDying = IsBeingDestroyed(*widget(), m_widgetClass);
        const bool filtered = QGraphicsProxyWidget::eventFilter(watched, event);
        m_widgetDying = false;
        return filtered;
    }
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

bool TCachedProxyWidget::tabInside(bool next) {
    // As a sub-window does it: from the focus round the widgets inside it that take Tab.
    QWidget* embedded = widget();
    QWidget* from = embedded->focusWidget() ? embedded->focusWidget() : embedded;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w != embedded && embedded->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->isEnabled() && w->isVisibleTo(embedded) && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true; // it stays where it is
}

bool TCachedProxyWidget::focusNextPrevChild(bool next) {
    // A widget deleted in a window takes the focus with it: nothing else gets it.
    if (m_widgetDying)
        return false;
    if (m_tabStaysInside && widget())
        return tabInside(next);
    if (QGraphicsProxyWidget::focusNextPrevChild(next))
        return true;
    // Otherwise a widget that takes Tab as a key (a combo box, a calendar) would keep it, and the
    // focus with it.
    for (QGraphicsView* view : scene() ? scene()->views() : QList<QGraphicsView*>())
        if (auto* stageView = qobject_cast<TStageView*>(view))
            return stageView->tabOutOfScene(next);
    return false;
}

} // namespace Velmora
