// SPDX-License-Identifier: MIT
#pragma once

#include "TStandIn.h"

#include <QWidget>

namespace Velmora {

/// Holds a loose widget's place in its layout, its splitter, or as a main window's central widget
/// or menu bar: an empty, see-through widget that the layout sizes and places exactly as it would
/// the widget itself. It copies the widget's size policy and its minimum and maximum sizes, and
/// answers for its size hints and height for width as the widget would in its place (TStandIn),
/// so that grid cells and spans, box stretch and form rows keep their shape while the widget is
/// away, also when the window is resized meanwhile.
///
/// It takes no mouse events and paints nothing. The widget is not owned.
class TPlaceholder final : public QWidget, public TStandIn {
    Q_OBJECT
public:
    /// A placeholder for `widget` (not owned), in its place now, a child of `parent` (may be null:
    /// a splitter takes its widgets unparented).
    TPlaceholder(QWidget& widget, QWidget* parent);

    QSize sizeHint() const override { return TStandIn::sizeHint(); }
    QSize minimumSizeHint() const override { return TStandIn::minimumSizeHint(); }
    bool hasHeightForWidth() const override { return TStandIn::hasHeightForWidth(); }
    int heightForWidth(int width) const override { return TStandIn::heightForWidth(width); }
};

} // namespace Velmora
