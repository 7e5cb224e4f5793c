// SPDX-License-Identifier: MIT
#pragma once

#include <QWidgetList>

#include <memory>

class QWidget;

namespace Velmora {

/// What a parent keeps of its children besides a layout: a main window its central widget, menu
/// bar, tool bars, dock widgets and status bar, an MDI area its sub-windows. Taking such a child
/// out of its parent makes the parent forget it; the keeper leaves a placeholder in its slot where
/// the parent has one (so that the parent keeps its shape) and gives it back to the parent through
/// the parent's own API, as it was.
///
/// Made before the children are taken out; takeOut() for each before it leaves its parent,
/// tookOut() once all are out; beforePutBack() before any comes back, putBack() for each once it
/// is its parent's child again, cameBack() once all are, tabOrderBack() once the window's Tab
/// order is as it was. Destroyed without cameBack(), it gives
/// nothing back: for a parent that is going. The parent and the children may be deleted meanwhile.
/// UI thread only.
class TKeptParts {
public:
    /// The keeper that `parent`'s kind needs, or null where its layout (or none) keeps everything.
    static std::unique_ptr<TKeptParts> makeFor(QWidget& parent);
    virtual ~TKeptParts();

    /// Takes `child` of the parent out of its slot, before it leaves the parent. Returns the
    /// placeholder left in its slot (the parent's child), or null: where the child has no slot
    /// that keeps a shape, its home is the place it had.
    virtual QWidget* takeOut(QWidget& child) = 0;
    /// Every child is out.
    virtual void tookOut() {}
    /// Before the first child comes back.
    virtual void beforePutBack() {}
    /// `child` is the parent's child again: it takes its slot back from `placeholder` (from
    /// takeOut(), or null), which is deleted.
    virtual void putBack(QWidget& child, QWidget* placeholder) = 0;
    /// Every child is back.
    virtual void cameBack() {}
    /// The window's Tab order is back as it was, for the widgets it had then.
    virtual void tabOrderBack() {}
};

} // namespace Velmora
