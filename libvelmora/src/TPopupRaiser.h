// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QGraphicsProxyWidget;

namespace Velmora {

/// Keeps an embedded combo box above its siblings while its list is open.
///
/// The list of a combo box embedded in a scene opens as a child item of the proxy that embeds the
/// combo (or the widget the combo lies in), so it is stacked with that proxy: proxies added after
/// it would paint over the open list. The raiser lifts the proxy while the list is visible and
/// puts it back (z = 0) when the list hides.
///
/// The combo box is not kept; its list and the proxy are held by QPointer, and either may go
/// first. Destroying the raiser stops the watch. UI thread only.
class TPopupRaiser final : public QObject {
    Q_OBJECT
public:
    static constexpr double kRaisedZ = 1.0;

    /// Watches the list of `combo` (not owned; its list is made now if it was not yet) and lifts
    /// `proxy` (not owned) while the list shows.
    TPopupRaiser(QComboBox& combo, QGraphicsProxyWidget& proxy);
    ~TPopupRaiser() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_list; // the window of the combo's list
    QPointer<QGraphicsProxyWidget> m_proxy;
};

} // namespace Velmora
