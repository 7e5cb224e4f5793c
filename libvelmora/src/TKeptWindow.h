// SPDX-License-Identifier: MIT
#pragma once

#include "TFocusChain.h"
#include "TKeptWindowSize.h"

#include <QList>
#include <QPointer>
#include <QWidgetList>

#include <memory>
#include <vector>

class QButtonGroup;

namespace Velmora {

class TDefaultButtonEnter;
class TLooseWidget;
class TStage;

/// The window around a container whose children are taken out: kept working while they are loose,
/// and put back as it was when they return.
///
/// Made before the widgets are taken out, it records the stacking order of their parent's children,
/// the window's Tab order and the focus, if a widget about to be taken out holds it; it then clears
/// that focus, so that taking the widgets out moves it nowhere. Tab order, stacking and focus are
/// restored by restore(), and the window's size if only their being loose grew it
/// (TKeptWindowSize); what keepWorking() sets up lasts until then.
///
/// Widgets, their parent and the container are held by QPointer and may be deleted meanwhile.
/// Destroyed without restore(), it restores nothing: for a container that is going. UI thread only.
class TKeptWindow final {
public:
    /// Records the window of `container` (not owned), with `falling`, children of `parent` (the
    /// container or a widget inside it; not owned), still in their places.
    TKeptWindow(QWidget& container, QWidget& parent, const QWidgetList& falling);
    ~TKeptWindow();

    TKeptWindow(const TKeptWindow&) = delete;
    TKeptWindow& operator=(const TKeptWindow&) = delete;

    /// With the widgets out on `stage` as `loose` (body order): radio buttons of their parent
    /// stay exclusive, loose or not; Tab goes round the loose widgets in the window's order, from
    /// where the first of them was; a dialog's Enter reaches its loose default button; the focus
    /// is back on the loose widget that had it.
    void keepWorking(TStage& stage, const std::vector<std::unique_ptr<TLooseWidget>>& loose);
    /// Before the widgets go back from `stage`: notes the focus, if a loose widget has it, and
    /// clears it, so that putting them back moves it nowhere.
    void releaseFocus(const TStage& stage);
    /// With the widgets back in their parent: its stacking order, the window's Tab order and size
    /// as they were, and the focus noted by releaseFocus() given back; radio groups and Enter go.
    void restore();

private:
    void groupRadioButtons(const QWidgetList& loose);
    void placeInTabOrder(TStage& stage, const std::vector<std::unique_ptr<TLooseWidget>>& loose);

    QPointer<QWidget> m_container;
    QPointer<QWidget> m_parent; // of the falling widgets
    TFocusChain m_focusChain;
    TKeptWindowSize m_size;
    QList<QPointer<QWidget>> m_stacking; // the parent's children, bottom first
    QPointer<QWidget> m_focus;           // in a widget taken out, if it has the focus
    bool m_stageHadFocus = false;        // at releaseFocus
    std::vector<std::unique_ptr<QButtonGroup>> m_radioGroups;
    std::unique_ptr<TDefaultButtonEnter> m_enter;
};

} // namespace Velmora
