#include "TWidgetWindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace Velmora {

TWidgetWindowPlace::TWidgetWindowPlace(const QWidget& widget, const TReferenceClock& clock)
    : m_widget(widget), m_clock(clock) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    m_window = widget.window();
    m_window->installEventFilter(this);
}

TWidgetWindowPlace::~TWidgetWindowPlace() {
    if (m_window)
        m_window->removeEventFilter(this);
}

int TWidgetWindowPlace::TakePlaces(TPlace (&places)[kCapacity]) {
    return m_log.Take(places);
}

bool TWidgetWindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        const QPointF origin = m_widget.mapToGlobal(QPointF(0, 0));
        m_log.Add(m_clock.GetSeconds(), origin.x(), origin.y());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Velmora
