/*
 * Gives the widget's top-left corner in global screen coordinates; the platform name is checked
 * once at construction, and on Wayland every query fails.
 */
#include "TWidgetWindowPlace.h"

#include <QGuiApplication>
#include <QWidget>

TWidgetWindowPlace::TWidgetWindowPlace(const QWidget& widget)
    : m_widget(widget),
      m_known(!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {}

bool TWidgetWindowPlace::GetClientOrigin(double& x, double& y) const {
    // On failure x and y are left as the caller passed them.
    if (!m_known)
        return false;
    const QPointF origin = m_widget.mapToGlobal(QPointF(0, 0));
    x = origin.x();
    y = origin.y();
    return true;
}
