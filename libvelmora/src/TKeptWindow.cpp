// SPDX-License-Identifier: MIT
#include "TKeptWindow.h"

#include "TDefaultButtonEnter.h"
#include "TLooseWidget.h"
#include "TStage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace Velmora {

namespace {

/// `object` as a radio button without a group, or null: radio buttons are exclusive among the
/// buttons of one parent, and a loose one has none.
QAbstractButton* UngroupedRadio(QObject* object) {
    auto* b = qobject_cast<QAbstractButton*>(object);
    return b && b->autoExclusive() && b->isCheckable() && b->group() == nullptr ? b : nullptr;
}

} // namespace

TKeptWindow::TKeptWindow(QWidget& container, QWidget& parent, const QWidgetList& falling)
    : m_container(&container), m_parent(&parent), m_focusChain(*container.window()),
      m_size(*container.window()) {
    for (QObject* child : parent.children())
        if (child->isWidgetType())
            m_stacking.append(static_cast<QWidget*>(child));
    if (QWidget* focus = container.window()->focusWidget())
        for (QWidget* w : falling)
            if (w == focus || w->isAncestorOf(focus))
                m_focus = focus;
    // Without a focus widget to leave behind, taking widgets out moves the focus nowhere.
    if (m_focus)
        m_focus->clearFocus();
}

TKeptWindow::~TKeptWindow() = default;

void TKeptWindow::keepWorking(TStage& stage,
                              const std::vector<std::unique_ptr<TLooseWidget>>& loose) {
    Q_ASSERT(m_container && m_parent); // the widgets are taken out of them just now
    Q_ASSERT(!m_enter);                // once
    QWidgetList widgets;
    for (const auto& l : loose)
        if (l->widget())
            widgets.append(l->widget());
    groupRadioButtons(widgets);
    placeInTabOrder(stage, loose);
    m_enter = std::make_unique<TDefaultButtonEnter>(*m_container, widgets);
    // The focus stays where it was: in the scene now, if it was in a loose widget.
    if (m_focus && stage.view()) {
        stage.view()->setFocus(Qt::OtherFocusReason);
        m_focus->setFocus(Qt::OtherFocusReason);
    }
}

void TKeptWindow::groupRadioButtons(const QWidgetList& loose) {
    // The parent's own buttons are grouped, loose or not, unless they are grouped already.
    QList<QAbstractButton*> buttons;
    for (QObject* child : m_parent->children())
        if (QAbstractButton* b = UngroupedRadio(child))
            buttons.append(b);
    for (QWidget* w : loose)
        if (QAbstractButton* b = UngroupedRadio(w))
            buttons.append(b);
    if (buttons.size() < 2)
        return;
    auto group = std::make_unique<QButtonGroup>();
    group->setExclusive(true);
    for (QAbstractButton* b : buttons)
        group->addButton(b);
    m_radioGroups.push_back(std::move(group));
}

void TKeptWindow::placeInTabOrder(TStage& stage,
                                  const std::vector<std::unique_ptr<TLooseWidget>>& loose) {
    TStageView* view = stage.view();
    if (!view)
        return;
    const auto proxyOf = [&loose](const QWidget* w) -> QGraphicsWidget* {
        for (const auto& l : loose)
            if (l->widget() == w)
                return l->proxy();
        return nullptr;
    };
    // The loose widgets, Tab from one to the next, in the window's order...
    QList<QGraphicsWidget*> proxies;
    QWidget* before = nullptr;
    QWidget* previous = nullptr;
    for (QWidget* w : m_focusChain.widgets()) {
        if (QGraphicsWidget* proxy = proxyOf(w)) {
            if (proxies.isEmpty())
                before = previous;
            proxies.append(proxy);
        } else if (w->window() == view->window() && w->focusPolicy() != Qt::NoFocus) {
            // Not inside a loose widget, which is a window of its own now; one that Tab order
            // can be set after.
            previous = w;
        }
    }
    // The scene's chain starts where the first was added; it must start with the first.
    if (!proxies.isEmpty())
        QGraphicsWidget::setTabOrder(nullptr, proxies.first());
    for (qsizetype i = 1; i < proxies.size(); ++i)
        QGraphicsWidget::setTabOrder(proxies[i - 1], proxies[i]);
    view->setTabChain(proxies);
    // ...and the view where the first of them was.
    if (before && before->window() == view->window())
        QWidget::setTabOrder(before, view);
}

namespace {

/// Gives the focus in `window` where Qt gives it when it activates a window without one: to the
/// first widget that takes Tab, for the window's activation. The stage's view had it when the
/// window was activated with the widgets loose (shown for the first time, say), and goes.
void FocusAsActivated(QWidget& window) {
    if (window.focusWidget() || !window.isActiveWindow())
        return;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

} // namespace

void TKeptWindow::releaseFocus(const TStage& stage) {
    // The focus as it stands now, if it is in a loose widget.
    m_focus = nullptr;
    if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(stage.scene().focusItem()))
        if (QWidget* w = proxy->widget())
            m_focus = w->focusWidget() ? w->focusWidget() : w;
    m_stageHadFocus = stage.view() && stage.view()->hasFocus();
    if (m_focus)
        m_focus->clearFocus();
    if (m_stageHadFocus)
        stage.view()->clearFocus();
}

void TKeptWindow::restore() {
    m_enter.reset();
    m_radioGroups.clear();
    if (m_parent) {
        // The stacking order as it was: each raised in turn ends up above those before it.
        for (const QPointer<QWidget>& w : m_stacking)
            if (w && w->parentWidget() == m_parent)
                w->raise();
    }
    m_focusChain.restore();
    m_size.restore();
    if (m_focus && m_stageHadFocus)
        m_focus->setFocus(Qt::OtherFocusReason);
    else if (m_stageHadFocus && m_container)
        FocusAsActivated(*m_container->window());
}

} // namespace Velmora
