// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidgetList>

class QWidget;

namespace Velmora {

// What falls from a container: the parts of it that a user sees as the window's own.
//
// A widget's parts are its shown child widgets (visible, and not wholly outside it), except
// windows, Velmora's own and the structural ones, which Qt gives a widget to move, frame or resize
// its other parts: splitter handles, size grips, rubber bands, focus frames; of a scroll area,
// everything but its viewport (its scroll bars, the corner widget and the headers too); of a main
// window, everything but its menu bar, tool bars, docked dock widgets, central widget and status
// bar (its separators and the tab bars of tabbed docks); of a dock widget, everything but its
// contents and title bar widget. What those three name as their parts falls whatever its name (a
// program may name its own "qt_...": Qt Designer's docks are). Elsewhere Qt's own inner parts
// (named "qt_...") are parts where they are of the plain public classes Qt builds its widgets of
// (labels, buttons, fields, button boxes, tab bars, stacked widgets: a message box's text and
// buttons, a tab widget's tab bar and pages); those of Qt's private classes expect their owner and
// stay.
//
// While a container's parts come to a single widget that fills it (covers the area its layout
// lays out, or is its viewport) and that has parts of its own, that widget is descended into:
// what falls from a window that one tab widget or one splitter fills is what that tab widget or
// splitter holds; from a stacked widget, what its current page holds. A scroll area that holds what
// it shows as widgets in its viewport (a scroll area's contents, an MDI area's sub-windows) is
// always descended into, its viewport never falls; one that draws on its viewport itself (a text
// edit, an item view) lets its viewport fall, as what it shows.

/// The parts of `widget`, bottom of the stacking order first.
QWidgetList PartsOf(const QWidget& widget);

/// Whether `child` of `parent` is one of `parent`'s parts, shown or not.
bool IsPart(const QWidget& child, const QWidget& parent);

/// The widget whose parts fall from `container`: the container itself, or the widget its lone
/// parts lead down to.
QWidget& FallingParentOf(QWidget& container);

/// Why nothing falls from `container`, in a few words, for a warning.
QString WhyNothingFalls(QWidget& container);

/// Whether `widget` is one of Velmora's own (its stage, a placeholder).
bool IsVelmorasOwn(const QWidget& widget);

} // namespace Velmora
