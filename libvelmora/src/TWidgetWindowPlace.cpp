// SPDX-License-Identifier: MIT
#include "TWidgetWindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

namespace Velmora {

TWidgetWindowPlace::TWidgetWindowPlace(const QWidget& widget, const TReferenceClock& clock)
    : m_widget(widget), m_clock(clock) {
    // On Wayland no filter is installed and m_window stays null. Nothing is then logged or
    // recorded, and the destructor has nothing to remove.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    m_window = widget.window();
    m_window->installEventFilter(this);
    // Recording needs the variable set and non-empty. The file is opened for appending, so several
    // runs add to one file.
    if (const char* path = std::getenv(kRecordVariable); path != nullptr && *path != '\0') {
        m_record.reset(std::fopen(path, "a"));
        if (!m_record)
            qWarning("%s: cannot write the window's places to %s", kRecordVariable, path);
    }
}

TWidgetWindowPlace::~TWidgetWindowPlace() {
    if (m_window)
        m_window->removeEventFilter(this);
}

int TWidgetWindowPlace::TakePlaces(TPlace (&places)[kCapacity]) {
    if (m_record) {
        // Flushed line by line: a recording is read while the program runs, and it may be killed.
        std::fprintf(m_record.get(), "T %.6f\n", m_clock.GetSeconds());
        std::fflush(m_record.get());
    }
    return m_log.Take(places);
}

void TWidgetWindowPlace::Felt(double time, double dx, double dy) {
    if (m_record) {
        std::fprintf(m_record.get(), "J %.6f %g %g\n", time, dx, dy);
        std::fflush(m_record.get());
    }
}

bool TWidgetWindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        // The place is the widget's own top-left corner, not the window frame's, mapped when the
        // event arrives.
        const QPointF origin = m_widget.mapToGlobal(QPointF(0, 0));
        const double time = m_clock.GetSeconds();
        m_log.Add(time, origin.x(), origin.y());
        if (m_record) {
            std::fprintf(m_record.get(), "P %.6f %g %g\n", time, origin.x(), origin.y());
            std::fflush(m_record.get());
        }
    }
    // The event is only watched: it goes on to the window unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace Velmora
