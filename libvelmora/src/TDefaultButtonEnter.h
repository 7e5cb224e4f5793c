// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidgetList>

class QKeyEvent;

namespace Velmora {

/// A dialog's Enter for its default button while the button is loose, and so no longer the
/// dialog's child: Enter or Return, alone or the keypad's, that reaches the dialog clicks the
/// first shown default push button among the loose widgets and inside them (a disabled one takes
/// the key and does nothing), as QDialog does for its own children.
///
/// Watches the container's nearest dialog, itself included, even embedded in another window;
/// does nothing where the container is in no dialog. The widgets are held by QPointer and may go
/// first. Destroying this stops the watch. UI thread only.
class TDefaultButtonEnter final : public QObject {
    Q_OBJECT
public:
    /// Answers Enter in the dialog of `container` (not owned) for the default buttons of `loose`.
    TDefaultButtonEnter(QWidget& container, const QWidgetList& loose);
    ~TDefaultButtonEnter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Clicks the default button for `event`; whether the key was one.
    bool pressDefaultButton(const QKeyEvent& event) const;

    // The container's nearest dialog. Held as a widget: it is asked about while it is destroyed,
    // when it is a QDialog no longer.
    QPointer<QWidget> m_dialog;
    QList<QPointer<QWidget>> m_loose;
};

} // namespace Velmora
