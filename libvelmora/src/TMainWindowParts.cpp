// SPDX-License-Identifier: MIT
#include "TMainWindowParts.h"

#include "TPlaceholder.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <utility>

namespace Velmora {

namespace {

/// The titles of `bar`'s tabs.
QStringList Titles(const QTabBar& bar) {
    QStringList titles;
    for (int i = 0; i < bar.count(); ++i)
        titles.append(bar.tabText(i));
    return titles;
}

/// The shown tab bars among `window`'s own children (those of its tabbed dock widgets).
QList<QTabBar*> ShownTabBars(const QMainWindow& window) {
    QList<QTabBar*> bars;
    for (QTabBar* bar : window.findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisibleTo(&window))
            bars.append(bar);
    return bars;
}

/// What every placeholder of a main window's part is: see-through to the mouse, out of the Tab
/// chain, sized as the part.
void MakeInert(QWidget& placeholder, const TStandIn& standIn) {
    standIn.copyConstraints(placeholder);
    placeholder.setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder.setFocusPolicy(Qt::NoFocus);
}

/// A dock widget's slot in its dock area, its tab and its title there: a dock widget with the
/// same name, title and features, whose contents stand in for the dock widget's (a dock area asks
/// a dock widget's contents for its sizes, and adds its title bar's), that paints nothing.
class TDockPlaceholder final : public QDockWidget, public TStandIn {
public:
    explicit TDockPlaceholder(QDockWidget& dock) : QDockWidget(dock.windowTitle()), TStandIn(dock) {
        setObjectName(dock.objectName());
        setWindowIcon(dock.windowIcon());
        setFeatures(dock.features());
        setAllowedAreas(dock.allowedAreas());
        if (dock.widget()) {
            m_contents = new TPlaceholder(*dock.widget(), nullptr);
            setWidget(m_contents);
        }
        MakeInert(*this, *this);
        // The title bar's buttons keep their room, and show nothing.
        for (QWidget* button : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button == m_contents)
                continue;
            button->setAttribute(Qt::WA_TransparentForMouseEvents);
            button->setFocusPolicy(Qt::NoFocus);
            button->installEventFilter(this);
        }
    }
    void calibrate() override {
        TStandIn::calibrate();
        if (m_contents)
            m_contents->calibrate();
    }
    QSize sizeHint() const override { return TStandIn::sizeHint(); }
    QSize minimumSizeHint() const override { return TStandIn::minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Paint || QDockWidget::eventFilter(watched, event);
    }

private:
    TPlaceholder* m_contents = nullptr; // a child
};

/// A bar of the main window's standing in for `widget`: a `Bar` (QToolBar, QStatusBar) that
/// answers the layout as `widget` would in its place, and paints nothing.
template <class Bar> class TBarPlaceholder : public Bar, public TStandIn {
public:
    template <class... BarArguments>
    explicit TBarPlaceholder(QWidget& widget, BarArguments&&... arguments)
        : Bar(std::forward<BarArguments>(arguments)...), TStandIn(widget) {}
    QSize sizeHint() const override { return TStandIn::sizeHint(); }
    QSize minimumSizeHint() const override { return TStandIn::minimumSizeHint(); }
    bool hasHeightForWidth() const override { return TStandIn::hasHeightForWidth(); }
    int heightForWidth(int width) const override { return TStandIn::heightForWidth(width); }

protected:
    void paintEvent(QPaintEvent*) override {}
};

/// A tool bar's slot in its tool bar area: a tool bar with the same name and no actions that
/// paints nothing.
class TToolBarPlaceholder final : public TBarPlaceholder<QToolBar> {
public:
    explicit TToolBarPlaceholder(QToolBar& bar) : TBarPlaceholder(bar, bar.windowTitle()) {
        setObjectName(bar.objectName());
        setMovable(bar.isMovable());
        setFloatable(bar.isFloatable());
        setAllowedAreas(bar.allowedAreas());
        MakeInert(*this, *this);
    }
};

/// The status bar's slot: a status bar that paints nothing.
class TStatusBarPlaceholder final : public TBarPlaceholder<QStatusBar> {
public:
    explicit TStatusBarPlaceholder(QStatusBar& bar) : TBarPlaceholder(bar) {
        setObjectName(bar.objectName());
        setSizeGripEnabled(false);
        MakeInert(*this, *this);
    }
};

} // namespace

TMainWindowParts::TMainWindowParts(QMainWindow& window) : m_window(&window) {
    // The state names every dock widget and tool bar it places.
    QList<QObject*> placed;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        placed.append(dock);
    for (QToolBar* bar : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        placed.append(bar);
    for (QObject* object : placed) {
        if (!object->objectName().isEmpty())
            continue;
        object->setObjectName(QStringLiteral("velmora_part_%1").arg(m_named.size()));
        m_named.append(object);
    }
    m_state = window.saveState();
    for (QTabBar* bar : ShownTabBars(window))
        m_tabBars.emplace_back(bar, Titles(*bar));
}

TMainWindowParts::~TMainWindowParts() = default;

QWidget* TMainWindowParts::takeOut(QWidget& child) {
    QMainWindow& window = *m_window;
    QWidget* placeholder = nullptr;
    if (&child == window.centralWidget()) {
        placeholder = new TPlaceholder(child, nullptr);
        window.takeCentralWidget();
        window.setCentralWidget(placeholder);
    } else if (&child == window.menuWidget()) {
        placeholder = new TPlaceholder(child, &window);
        window.layout()->setMenuBar(placeholder);
    } else if (auto* status = qobject_cast<QStatusBar*>(&child)) {
        auto* statusPlaceholder = new TStatusBarPlaceholder(*status);
        window.layout()->removeWidget(status);
        window.setStatusBar(statusPlaceholder);
        placeholder = statusPlaceholder;
    } else if (auto* dock = qobject_cast<QDockWidget*>(&child)) {
        auto* dockPlaceholder = new TDockPlaceholder(*dock);
        window.addDockWidget(window.dockWidgetArea(dock), dockPlaceholder);
        m_dockFlags.emplace_back(dock, dock->windowFlags());
        placeholder = dockPlaceholder;
        m_placed = true;
    } else if (auto* bar = qobject_cast<QToolBar*>(&child)) {
        auto* barPlaceholder = new TToolBarPlaceholder(*bar);
        window.addToolBar(window.toolBarArea(bar), barPlaceholder);
        TStandIn::of(barPlaceholder)->copyConstraints(*barPlaceholder); // past the area's own
        placeholder = barPlaceholder;
        m_placed = true;
    }
    if (placeholder) {
        placeholder->setGeometry(child.geometry());
        placeholder->show();
    }
    return placeholder;
}

void TMainWindowParts::restoreState() {
    if (!m_window || !m_placed)
        return;
    m_window->restoreState(m_state);
    for (const auto& [dock, flags] : m_dockFlags) {
        if (!dock || dock->parentWidget() != m_window || dock->windowFlags() == flags)
            continue;
        // New flags hide a widget.
        const bool shown = !dock->isHidden();
        dock->setWindowFlags(flags);
        dock->setVisible(shown);
    }
    // Laid out as any resize lays it out (the state alone leaves a dock widget bounded by its
    // maximum size in the middle of its place, where a layout puts it at its top), and now, so
    // that whoever follows (the Tab order put back) finds it laid out.
    m_window->layout()->invalidate();
    m_window->layout()->activate();
}

void TMainWindowParts::tookOut() {
    // The placeholders, which carry the parts' names, where the parts were.
    restoreState();
}

void TMainWindowParts::beforePutBack() {
    // Where the placeholders stand now: the window may have changed its size meanwhile.
    if (m_window && m_placed)
        m_state = m_window->saveState();
}

void TMainWindowParts::putBack(QWidget& child, QWidget* placeholder) {
    if (!m_window || !placeholder)
        return;
    QMainWindow& window = *m_window;
    if (placeholder == window.centralWidget()) {
        window.takeCentralWidget();
        delete placeholder;
        window.setCentralWidget(&child);
    } else if (placeholder == window.menuWidget()) {
        window.layout()->setMenuBar(&child);
        delete placeholder;
    } else if (auto* status = qobject_cast<QStatusBar*>(&child);
               status && qobject_cast<QStatusBar*>(placeholder)) {
        window.layout()->removeWidget(placeholder);
        delete placeholder;
        window.setStatusBar(status);
    } else if (auto* dock = qobject_cast<QDockWidget*>(&child);
               dock && qobject_cast<QDockWidget*>(placeholder)) {
        const Qt::DockWidgetArea area =
            window.dockWidgetArea(static_cast<QDockWidget*>(placeholder));
        delete placeholder;
        window.addDockWidget(area == Qt::NoDockWidgetArea ? Qt::LeftDockWidgetArea : area, dock);
        m_placed = true;
    } else if (auto* bar = qobject_cast<QToolBar*>(&child);
               bar && qobject_cast<QToolBar*>(placeholder)) {
        const Qt::ToolBarArea area = window.toolBarArea(static_cast<QToolBar*>(placeholder));
        delete placeholder;
        window.addToolBar(area == Qt::NoToolBarArea ? Qt::TopToolBarArea : area, bar);
        m_placed = true;
    } else {
        // Its slot was taken meanwhile by the program: the part stays where it was put.
        delete placeholder;
    }
}

void TMainWindowParts::tabOrderBack() {
    if (!m_window)
        return;
    const QList<QTabBar*> shown = ShownTabBars(*m_window);
    for (const auto& [before, titles] : m_tabBars) {
        if (!before || shown.contains(before))
            continue;
        for (QTabBar* bar : shown)
            if (Titles(*bar) == titles)
                QWidget::setTabOrder(before, bar);
    }
}

void TMainWindowParts::cameBack() {
    restoreState();
    for (const QPointer<QObject>& object : m_named)
        if (object)
            object->setObjectName(QString());
}

} // namespace Velmora
