// SPDX-License-Identifier: MIT
#include "TKeptWindowSize.h"

#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

namespace Velmora {

TKeptWindowSize::TKeptWindowSize(QWidget& window) : m_window(&window) {
    window.installEventFilter(this);
}

TKeptWindowSize::~TKeptWindowSize() {
    if (m_window)
        m_window->removeEventFilter(this);
}

// Example: at 400x300 the minimum rises to 400x360 and the window grows to 400x360; that growth is
// noted, with 400x300 kept as the size before.
bool TKeptWindowSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize) {
        const auto& resize = static_cast<const QResizeEvent&>(*event);
        const QSize old = resize.oldSize();
        const QSize size = resize.size();
        const QSize minimum = m_window->minimumSize();
        const bool grownToMinimum =
            (size.width() > old.width() && size.width() == minimum.width()) ||
            (size.height() > old.height() && size.height() == minimum.height());
        // An invalid old size from a first resize gives nothing to go back to; over several
        // growths, only the first records the size before.
        if (grownToMinimum && old.isValid()) {
            if (!m_before)
                m_before = old;
            m_grown = size;
        } else {
            // Any other resize is kept, so restore() does nothing.
            m_before.reset();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TKeptWindowSize::restore() {
    // A window resized since its last growth keeps its size.
    if (!m_window || !m_before || m_window->size() != m_grown)
        return;
    // The minimum as the widgets back in their places ask for it.
    if (QLayout* layout = m_window->layout())
        layout->activate();
    // Never below the minimum the layout now asks for.
    m_window->resize(m_before->expandedTo(m_window->minimumSize()));
}

} // namespace Velmora
