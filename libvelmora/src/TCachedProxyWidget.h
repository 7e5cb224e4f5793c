// SPDX-License-Identifier: MIT
#pragma once

#include <QGraphicsProxyWidget>
#include <QImage>

class QGraphicsScene;

namespace Velmora {

/// A proxy that paints its widget from an image it keeps, finer than the paint device's pixels
/// (imageScaleFor), and renders the widget into it again only after the widget has changed (an
/// update, a resize, a style, palette or font change) or the device's pixel ratio has. Child
/// windows of the widget (a combo box's list) get proxies of their own and are not in the image.
/// With caching off, it paints exactly as a plain QGraphicsProxyWidget does.
///
/// Restores every painter setting it changes, so it works in a view that does not save the painter
/// state around each item. UI thread only.
class TCachedProxyWidget final : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    /// A resolution rule: image pixels per logical pixel (item unit) when painting on a device of
    /// `deviceRatio` device pixels per logical pixel.
    using TImageScaleRule = qreal (*)(qreal deviceRatio);

    /// The rule the proxy paints by unless told otherwise: `deviceRatio` + 1, one image pixel per
    /// logical pixel more than the device has (2 on a screen of ratio 1, 3 at ratio 2): the
    /// cheapest rule measured that keeps turned text as sharp as plain proxies render it (see the
    /// .cpp).
    static qreal imageScaleFor(qreal deviceRatio);

    /// The most pixels one image holds: 8 Mi pixels, 32 MiB. A widget whose image would hold more
    /// gets a coarser one, down to the device's own resolution (as sharp as a plain paint at
    /// rest); a widget too large even for that (a 1920 x 1080 px widget at a device ratio above 2)
    /// is painted as a plain proxy paints it, from no image at all.
    static constexpr qint64 kMaxImagePixels = qint64(8) << 20;

    explicit TCachedProxyWidget(QGraphicsItem* parent = nullptr);

    /// Embeds `widget` (ownership passes to the new proxy, the proxy's to `scene`) with its
    /// minimum size lowered so that the proxy takes any size it is given, and taking focus as the
    /// widget and the widgets inside it do. If `seeThrough`, the widget lets the scene's
    /// background show through instead of filling its own.
    static TCachedProxyWidget* embed(QGraphicsScene& scene, QWidget* widget, bool seeThrough);

    /// Whether Tab goes round the widgets inside the embedded widget and never leaves it, as it
    /// does in an MDI sub-window (whose place in an MDI area is a window of sorts). Off by default.
    void setTabStaysInside(bool inside) { m_tabStaysInside = inside; }

    /// Switches caching on or off for every TCachedProxyWidget in `scene`.
    static void setCachingInScene(const QGraphicsScene& scene, bool caching);

    /// Paints the widget from the kept image (the default), or renders it afresh on every paint,
    /// as QGraphicsProxyWidget does. Switching it off drops the image.
    void setCaching(bool caching);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Paints from images of the resolution `rule` gives instead of imageScaleFor: for measuring
    /// other rules. The next paint renders the widget afresh.
    void setImageScaleRule(TImageScaleRule rule);

    /// How often the widget has been rendered into the image so far.
    int renderCount() const { return m_renderCount; }
    /// The kept image's size in pixels; empty before the first cached paint, with caching off and
    /// for a widget too large for an image.
    QSize imageSize() const { return m_image.size(); }

    /// Every TCachedProxyWidget in `scene`, in no particular order.
    static QList<TCachedProxyWidget*> inScene(const QGraphicsScene& scene);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Past the scene's last widget (or before its first), Tab goes where the stage's view sends
    /// it, rather than staying on this one. A widget that hides with the focus passes it on, as in
    /// a window; one that is being deleted takes it with it, as in a window.
    bool focusNextPrevChild(bool next) override;

private:
    /// Moves the focus on to the embedded widget's next (previous) widget that takes Tab, round.
    bool tabInside(bool next);
    /// Renders the widget into m_image at `scale` image pixels per item unit.
    void renderWidget(const QSize& imageSize, qreal scale);

    TImageScaleRule m_imageScaleRule = &imageScaleFor;
    const QMetaObject* m_widgetClass = nullptr; // the embedded widget's, as embed() found it
    bool m_widgetDying = false;                 // while the widget hides in its destructor
    bool m_tabStaysInside = false;
    QImage m_image; // its device pixel ratio is the scale it was rendered at
    bool m_caching = true;
    bool m_dirty = true;
    int m_renderCount = 0;
};

} // namespace Velmora
