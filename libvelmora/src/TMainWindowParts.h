// SPDX-License-Identifier: MIT
#pragma once

#include "TKeptParts.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

class QMainWindow;
class QTabBar;

namespace Velmora {

/// A main window's parts while they are loose: its central widget, menu bar, tool bars, docked
/// dock widgets and status bar, each of whose slots keeps a placeholder of the same kind (a dock
/// widget's a dock widget, a tool bar's a tool bar, the status bar's a status bar), so that the
/// window keeps its shape; back, each takes its slot from the placeholder through the window's
/// own API, and the docks and tool bars their places, sizes, tabs and breaks through the
/// window's saved state (QMainWindow::saveState() and restoreState()), which names them: dock
/// widgets and tool bars without a name get one for that while, and lose it on the way back.
///
/// Parts that are not loose (hidden, floating) stay as they are. The dock widgets keep the window
/// flags they had (the state would give them those of a dock docked by hand), and a tab bar the
/// state shows for tabbed dock widgets instead of the one shown before takes its place in the Tab
/// order. The window is held by QPointer. UI thread only.
class TMainWindowParts final : public TKeptParts {
public:
    explicit TMainWindowParts(QMainWindow& window);
    ~TMainWindowParts() override;

    QWidget* takeOut(QWidget& child) override;
    void tookOut() override;
    void beforePutBack() override;
    void putBack(QWidget& child, QWidget* placeholder) override;
    void cameBack() override;
    void tabOrderBack() override;

private:
    /// Places the docks and tool bars by the state.
    void restoreState();

    QPointer<QMainWindow> m_window;
    QList<QPointer<QObject>> m_named; // dock widgets and tool bars given a name for the state
    QByteArray m_state;               // the docks' and tool bars' places
    bool m_placed = false;            // dock widgets or tool bars taken out (or put back)
    // The window flags of the dock widgets taken out: the state docks them anew, with flags of
    // its own.
    std::vector<std::pair<QPointer<QWidget>, Qt::WindowFlags>> m_dockFlags;
    // The tab bars of tabbed dock widgets, shown, with their tabs' titles: the state may show
    // others in their stead, which take their places in the Tab order.
    std::vector<std::pair<QPointer<QTabBar>, QStringList>> m_tabBars;
};

} // namespace Velmora
