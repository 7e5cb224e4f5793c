// SPDX-License-Identifier: MIT
#pragma once

#include "TKeptParts.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace Velmora {

/// An MDI area's sub-windows while they are loose: the area forgets a sub-window that leaves its
/// viewport; back, each is added to the area again in the order they were made, at the place and
/// in the state it had, and they are activated in the order they were, so that the area lists
/// them, stacks them and has the one active as before (and no other drawn active). Where the
/// focus stood before they came back, it stays. The area and the sub-windows are held by
/// QPointer. UI thread only.
class TMdiSubWindows final : public TKeptParts {
public:
    explicit TMdiSubWindows(QMdiArea& area);
    ~TMdiSubWindows() override;

    QWidget* takeOut(QWidget& child) override;
    void putBack(QWidget& child, QWidget* placeholder) override;
    void cameBack() override;

private:
    struct TSubWindow {
        QPointer<QMdiSubWindow> Window;
        Qt::WindowStates State;
        QRect Geometry;    // the viewport's pixels, as it came back
        bool Out = false;  // taken out
        bool Back = false; // and back in the viewport
    };
    QPointer<QMdiArea> m_area;
    std::vector<TSubWindow> m_made;           // in the order they were made
    QList<QPointer<QMdiSubWindow>> m_history; // activated, least recently first
    QPointer<QMdiSubWindow> m_active;
};

} // namespace Velmora
