// SPDX-License-Identifier: MIT
#pragma once

#include "TCachedProxyWidget.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsScene;
class QLayout;
class QPushButton;
class QSplitter;
class QWidget;

namespace Velmora {

class TKeptParts;
class TPopupRaiser;
class TProxyControl;

/// One child widget taken out of its place to be moved and turned in a scene, and put back
/// exactly as it was.
///
/// Taking it out leaves a placeholder in its layout (or its splitter, or the slot its parent keeps
/// for it: see TKeptParts), so that the layout keeps its shape and the widget's home follows the
/// layout; a widget without one keeps its geometry as its home. The widget goes into a
/// TCachedProxyWidget of the scene at the place it stood, see-through unless it fills its own
/// background, and inherits there the font and palette it inherited in its window, and the style
/// sheets of its ancestors (which do not reach a widget in a scene). Being a window of the scene
/// changes nothing else that it keeps: its layout direction and its layout's margins (a window's
/// are wider) stay what they were in place. What taking it out changes on the widget is saved:
/// the see-through attributes, its minimum and maximum sizes, its own style sheet, its window
/// flags; what
/// reparenting undoes is redone: default push buttons stay default.
///
/// Putting it back returns the widget to its parent and its place (or its geometry), with
/// everything saved restored, and deletes the proxy and the placeholder. Letting go of it (the
/// program gave it another parent) restores what was saved but its parent and place, which are
/// the program's now. Stacking order, focus, the focus chain and radio-button groups concern all
/// loose widgets at once and are TKeptWindow's; selections are TSelections'.
///
/// The scene's coordinates are those of the stage's area, the container, of which the widget's
/// parent is the container or a widget inside it. Widget, parent, area and proxy are held by
/// QPointer: the widget may be deleted while loose (then widget() is null), the container with
/// everything in it. UI thread only.
class TLooseWidget final {
public:
    /// Takes `widget` out of its place in its parent, inside `area` (not owned), into a new proxy
    /// of `scene`, where it stands where it stood, upright. The body the driver makes for it is
    /// `bodySize` pixels, or the widget's own size if that is empty. `keeper` (not owned; may be
    /// null) keeps the slot the parent has for it, if any.
    TLooseWidget(QWidget& widget, QWidget& area, QGraphicsScene& scene, const QSizeF& bodySize,
                 TKeptParts* keeper);
    /// Lets go of everything without putting anything back: the proxy, with the widget in it, is
    /// left to its scene, the placeholder to the parent.
    ~TLooseWidget();

    TLooseWidget(const TLooseWidget&) = delete;
    TLooseWidget& operator=(const TLooseWidget&) = delete;

    /// Puts the widget back into its parent and its place, restores what was saved and deletes
    /// the proxy and the placeholder. Afterwards control() is null. Does nothing twice.
    void putBack();
    /// Makes the body the driver makes for the widget from now on `bodySize` pixels, or the
    /// widget's own size if that is empty. Nothing once put back or forgotten.
    void setBodySize(const QSizeF& bodySize);
    /// Lets go of a widget that is gone (deleted): deletes the placeholder, so that its layout
    /// closes the gap, and the proxy; afterwards control() is null.
    void forget();
    /// Lets go of a widget that the program gave another parent: restores what was saved but its
    /// parent and place, takes it out of the proxy, and deletes the proxy and the placeholder as
    /// forget() does. Afterwards control() is null.
    void letGo();
    /// Whether the widget is being put back now: its parent changes then, and that is ours.
    bool isReturning() const { return m_returning; }

    /// The widget, or null once it has been deleted.
    QWidget* widget() const { return m_widget; }
    /// The parent it was taken from (and goes back to), or null once deleted.
    QWidget* parent() const { return m_parent; }
    /// Whether `object` is (or was, at that address) the widget: for telling whose destruction
    /// is being announced. Never dereferences anything.
    bool isOf(const QObject* object) const { return object == m_address; }
    /// The proxy it is shown in (a TCachedProxyWidget); null once put back or forgotten.
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    /// The driver's view of the loose widget (position, size, turn), in the area's pixels; null
    /// once put back or forgotten.
    TProxyControl* control() const { return m_control.get(); }
    /// Where the widget belongs now, in the area's pixels: its placeholder's geometry, which the
    /// layout keeps up to date, or the geometry it had.
    QRect home() const;

private:
    void takeOut(QGraphicsScene& scene, const QSizeF& bodySize);
    void watchComboBoxes();
    void dropProxy();
    /// Gives the widget back what taking it out changed on it, but its parent and place.
    void restoreSaved(QWidget& widget);
    /// `rect`, in the pixels of `from` (the parent or a widget in it), in the area's pixels.
    QRect inArea(const QRect& rect, const QWidget* from) const;
    /// `bodySize`, or the widget's own size if that is empty.
    QSizeF bodySizeOr(const QSizeF& bodySize) const;

    QPointer<QWidget> m_widget;
    const QObject* m_address; // the widget's, for identity only
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_area;
    QPointer<QSplitter> m_splitter; // the parent, where it is one
    TKeptParts* m_keeper;           // not owned; may be null
    QPointer<QWidget> m_placeholder;
    // Owned by the scene. Held by its base class: a proxy deleted by someone else deletes the
    // widget from its base class's destructor, when it is a TCachedProxyWidget no longer.
    QPointer<QGraphicsProxyWidget> m_proxy;
    std::unique_ptr<TProxyControl> m_control;
    std::vector<std::unique_ptr<TPopupRaiser>> m_raisers;
    QRect m_geometry; // where it stood, the parent's pixels
    bool m_returning = false;

    // Saved, to restore on the way back.
    bool m_translucentBackground = false;
    bool m_noSystemBackground = false;
    bool m_ownLayoutDirection = false;
    QSize m_minimumSize;
    QSize m_maximumSize; // a window's layout may set it (a dock widget's does)
    QString m_styleSheet;
    Qt::WindowFlags m_windowFlags;
    QList<QPointer<QPushButton>> m_defaultButtons;
    QPointer<QLayout> m_layout;              // its own, whose margins stay those it had in place
    std::optional<QMargins> m_pinnedMargins; // where being a window would have changed them
};

} // namespace Velmora
