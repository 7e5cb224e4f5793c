// SPDX-License-Identifier: MIT
#include "TMdiSubWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace Velmora {

// The area's active sub-window is recorded as it is now; it may be null, and cameBack then leaves
// no sub-window active.
TMdiSubWindows::TMdiSubWindows(QMdiArea& area) : m_area(&area), m_active(area.activeSubWindow()) {
    // In creation order, so that cameBack re-adds the sub-windows in this order and the area lists
    // them as before; each entry keeps the state and geometry it has now.
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        m_made.push_back({window, window->windowState(), window->geometry()});
    // Least recently activated first: activating them in this order later leaves the most recently
    // activated one on top and active.
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::ActivationHistoryOrder))
        m_history.append(window);
}

TMdiSubWindows::~TMdiSubWindows() = default;

// No placeholder is made; the sub-window is only marked as taken out.
QWidget* TMdiSubWindows::takeOut(QWidget& child) {
    for (TSubWindow& made : m_made)
        if (made.Window == &child)
            made.Out = true;
    return nullptr;
}

void TMdiSubWindows::putBack(QWidget& child, QWidget*) {
    for (TSubWindow& made : m_made) {
        if (made.Window == &child) {
            made.Back = true;
            // The geometry it has on coming back replaces the one recorded at construction, in the
            // viewport's pixels.
            made.Geometry = child.geometry();
        }
    }
}

void TMdiSubWindows::cameBack() {
    if (!m_area)
        return;
    // Activating a sub-window gives it the focus.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    for (const TSubWindow& made : m_made) {
        // Skipped: sub-windows deleted meanwhile, never taken out, not yet back, or put back
        // anywhere but this area's viewport.
        if (!made.Window || !made.Out || !made.Back ||
            made.Window->parentWidget() != m_area->viewport())
            continue;
        // Added again, it is hidden as any widget given a parent is.
        const bool shown = !made.Window->isHidden();
        m_area->addSubWindow(made.Window);
        made.Window->setVisible(shown);
        // Where the area would place a new one is not where this one was.
        if (made.State & (Qt::WindowMinimized | Qt::WindowMaximized))
            made.Window->setWindowState(made.State);
        else
            made.Window->setGeometry(made.Geometry);
    }
    // Each activation raises that sub-window; the last one activated stays active. Sub-windows the
    // area no longer lists are left out.
    for (const QPointer<QMdiSubWindow>& window : m_history)
        if (window && m_area->subWindowList().contains(window))
            m_area->setActiveSubWindow(window);
    // Activating the history made some sub-window active; with none active before, the area is
    // left with none.
    if (!m_active)
        m_area->setActiveSubWindow(nullptr);
    // Activation may have moved the focus: it goes back where it stood, or, if nothing had it, is
    // taken from whatever got it.
    if (QApplication::focusWidget() != focus) {
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        else if (QWidget* taken = QApplication::focusWidget())
            taken->clearFocus();
    }
}

} // namespace Velmora
