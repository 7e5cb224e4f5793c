#pragma once

#include <QGraphicsProxyWidget>
#include <QImage>

/// A proxy that paints its widget from an image it keeps, rendered at twice the paint device's
/// resolution, and renders the widget again only after the widget has changed.
///
/// A plain proxy renders its widget through QWidget::render on every frame; while the item turns,
/// that means new glyph caches and clipped shapes on every frame, the bulk of a frame's cost. The
/// image is drawn with a smooth transform instead; at twice the resolution its turned text stays as
/// sharp as text rendered turned.
///
/// The widget has changed when its window (the embedded top-level widget) receives an update
/// request: any update() in the embedded tree posts one there, and the proxy already watches that
/// window's events. Resizes and style, palette and font changes count too. Child windows of the
/// widget (a combo box's list) get proxies of their own and are not part of the image.
///
/// Restores every painter setting it changes, so it works in a view that does not save the painter
/// state around each item. UI thread only.
class TCachedProxyWidget final : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    /// Resolution of the image, in image pixels per device pixel.
    static constexpr qreal kImageScale = 2.0;

    explicit TCachedProxyWidget(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// How often the widget has been rendered into the image so far.
    int GetRenderCount() const { return FRenderCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Renders the widget into FImage at `imageSize` pixels, `scale` image pixels per item unit.
    void RenderWidget(const QSize& imageSize, qreal scale);

    QImage FImage;
    bool FDirty = true;
    int FRenderCount = 0;
};
