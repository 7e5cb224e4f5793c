#pragma once

#include <QObject>

class QComboBox;

/// Keeps an embedded combo box above its siblings while its list is open.
///
/// The list of an embedded combo box opens as a child of the combo's proxy, so it is stacked with
/// the combo: siblings added after the combo would paint over the open list. The raiser lifts the
/// combo's proxy while the list is visible and puts it back (z = 0) when the list hides.
///
/// The raiser is a child of the combo, created before the combo's list, so it is destroyed before
/// the list: a list hidden by its own destruction never reaches a dying proxy. Create it right
/// after the combo, before anything asks the combo for its view.
class TPopupRaiser final : public QObject {
    Q_OBJECT
public:
    static constexpr double kRaisedZ = 1.0;

    explicit TPopupRaiser(QComboBox& combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox& m_combo; // the parent
};
