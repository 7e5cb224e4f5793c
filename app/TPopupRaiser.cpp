#include "TPopupRaiser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsProxyWidget>

TPopupRaiser::TPopupRaiser(QComboBox& combo) : QObject(&combo), m_combo(combo) {
    // view() creates the list's container on first use, after this object became a child.
    m_combo.view()->window()->installEventFilter(this);
}

bool TPopupRaiser::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide) {
        if (QGraphicsProxyWidget* proxy = m_combo.graphicsProxyWidget())
            proxy->setZValue(type == QEvent::Show ? kRaisedZ : 0.0);
    }
    return QObject::eventFilter(watched, event);
}
