#pragma once

#include <QGraphicsProxyWidget>
#include <QImage>

class QGraphicsScene;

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
/// With caching off, the proxy paints exactly as a plain QGraphicsProxyWidget does: the reference
/// that the cached painting is measured and compared against.
///
/// Restores every painter setting it changes, so it works in a view that does not save the painter
/// state around each item. UI thread only.
class TCachedProxyWidget final : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    /// Resolution of the image, in image pixels per device pixel.
    static constexpr qreal kImageScale = 2.0;

    explicit TCachedProxyWidget(QGraphicsItem* parent = nullptr);

    /// Embeds `widget` (ownership passes to the new proxy, the proxy's to `scene`) with its
    /// minimum size lowered so that the proxy takes any size it is given, and with the widget's
    /// own focus policy. If `seeThrough`, the widget lets the scene's background show through
    /// instead of filling its own.
    static TCachedProxyWidget* embed(QGraphicsScene& scene, QWidget* widget, bool seeThrough);

    /// Switches caching on or off for every TCachedProxyWidget in `scene`.
    static void setCachingInScene(const QGraphicsScene& scene, bool caching);

    /// Whether the widget is painted from the kept image (the default) or rendered afresh on every
    /// paint, as QGraphicsProxyWidget does. Switching it off drops the image.
    bool isCaching() const { return m_caching; }
    void setCaching(bool caching);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// How often the widget has been rendered into the image so far.
    int renderCount() const { return m_renderCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Renders the widget into m_image at `imageSize` pixels, `scale` image pixels per item unit.
    void renderWidget(const QSize& imageSize, qreal scale);

    QImage m_image;
    bool m_caching = true;
    bool m_dirty = true;
    int m_renderCount = 0;
};
