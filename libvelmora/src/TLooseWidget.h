#pragma once

#include "TCachedProxyWidget.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QGraphicsScene;
class QPushButton;
class QSplitter;
class QWidget;

namespace Velmora {

class TPlaceholder;
class TPopupRaiser;
class TProxyControl;

/// One child widget of a container, taken out of its place to be moved and turned in a scene, and
/// put back exactly as it was.
///
/// Taking it out leaves a TPlaceholder in its layout (or its splitter), so that the layout keeps
/// its shape and the widget's home follows the layout; a widget without a layout keeps its
/// geometry as its home. The widget goes into a TCachedProxyWidget of the scene at the place it
/// stood, see-through unless it fills its own background, and inherits there the font and palette
/// it inherited from the container, and the style sheets of the container and its ancestors
/// (which do not reach a widget in a scene). What that changes on the widget is saved: the
/// see-through attributes, its minimum size, its own style sheet; what reparenting undoes is
/// redone: default push buttons stay default.
///
/// Putting it back returns the widget to its parent and its place in the layout or splitter (or
/// its geometry), with everything saved restored, and deletes the proxy and the placeholder.
/// Stacking order, focus, the focus chain and radio-button groups concern all loose widgets at
/// once and are TKeptWindow's; selections are TSelections'.
///
/// Widget, container and proxy are held by QPointer: the widget may be deleted while loose (then
/// widget() is null), the container with everything in it. UI thread only.
class TLooseWidget final {
public:
    /// Takes `widget`, a child of `container`, out of its place into a new proxy of `scene`, where
    /// it stands where it stood, upright. The body the driver makes for it is `bodySize` pixels,
    /// or the widget's own size if that is empty.
    TLooseWidget(QWidget& widget, QWidget& container, QGraphicsScene& scene, const QSizeF& bodySize);
    /// Lets go of everything without putting anything back: the proxy, with the widget in it, is
    /// left to its scene, the placeholder to the container.
    ~TLooseWidget();

    TLooseWidget(const TLooseWidget&) = delete;
    TLooseWidget& operator=(const TLooseWidget&) = delete;

    /// Puts the widget back into its parent and its place, restores what was saved and deletes
    /// the proxy and the placeholder. Afterwards control() is null. Does nothing twice.
    void putBack();
    /// Makes the body the driver makes for the widget from now on `bodySize` pixels, or the
    /// widget's own size if that is empty. Nothing once put back or forgotten.
    void setBodySize(const QSizeF& bodySize);
    /// Lets go of a widget that is gone (deleted, or taken away by someone else): deletes the
    /// placeholder, so that its layout closes the gap, and the proxy; afterwards control() is null.
    void forget();

    /// The widget, or null once it has been deleted.
    QWidget* widget() const { return m_widget; }
    /// Whether `object` is (or was, at that address) the widget: for telling whose destruction
    /// is being announced. Never dereferences anything.
    bool isOf(const QObject* object) const { return object == m_address; }
    /// The proxy it is shown in (a TCachedProxyWidget); null once put back or forgotten.
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    /// The driver's view of the loose widget (position, size, turn), in container pixels; null
    /// once put back or forgotten.
    TProxyControl* control() const { return m_control.get(); }
    /// Where the widget belongs now, in container pixels: its placeholder's geometry, which the
    /// layout keeps up to date, or the geometry it had.
    QRect home() const;

private:
    void takeOut(QGraphicsScene& scene, const QSizeF& bodySize);
    void watchComboBoxes();
    void dropProxy();
    /// `bodySize`, or the widget's own size if that is empty.
    QSizeF bodySizeOr(const QSizeF& bodySize) const;

    QPointer<QWidget> m_widget;
    const QObject* m_address; // the widget's, for identity only
    QPointer<QWidget> m_container;
    QPointer<QSplitter> m_splitter; // the container, where it is one
    QPointer<TPlaceholder> m_placeholder;
    // Owned by the scene. Held by its base class: a proxy deleted by someone else deletes the
    // widget from its base class's destructor, when it is a TCachedProxyWidget no longer.
    QPointer<QGraphicsProxyWidget> m_proxy;
    std::unique_ptr<TProxyControl> m_control;
    std::vector<std::unique_ptr<TPopupRaiser>> m_raisers;
    QRect m_geometry; // where it stood, container pixels

    // Saved, to restore on the way back.
    bool m_translucentBackground = false;
    bool m_noSystemBackground = false;
    QSize m_minimumSize;
    QString m_styleSheet;
    QList<QPointer<QPushButton>> m_defaultButtons;
};

} // namespace Velmora
