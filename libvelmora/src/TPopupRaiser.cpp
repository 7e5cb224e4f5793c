// SPDX-License-Identifier: MIT
#include "TPopupRaiser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsProxyWidget>

namespace Velmora {

// The list's window is what shows and hides as the list opens and closes, so it is the object
// watched.
TPopupRaiser::TPopupRaiser(QComboBox& combo, QGraphicsProxyWidget& proxy)
    : m_list(combo.view()->window()), m_proxy(&proxy) {
    m_list->installEventFilter(this);
}

// The list may have been destroyed first: the QPointer is then null and there is nothing to
// remove.
TPopupRaiser::~TPopupRaiser() {
    if (m_list)
        m_list->removeEventFilter(this);
}

bool TPopupRaiser::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only Show and Hide of the watched list matter, and only while the proxy lives: shown lifts
    // it to kRaisedZ (1.0), hidden puts it back to 0.
    if (watched == m_list && (type == QEvent::Show || type == QEvent::Hide) && m_proxy)
        m_proxy->setZValue(type == QEvent::Show ? kRaisedZ : 0.0);
    // The event is never swallowed.
    return QObject::eventFilter(watched, event);
}

} // namespace Velmora
