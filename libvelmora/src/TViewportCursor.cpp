// SPDX-License-Identifier: MIT
#include "TViewportCursor.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace Velmora {

TViewportCursor::TViewportCursor(QWidget& viewport) : m_viewport(viewport) {
    m_viewport.installEventFilter(this);
}

TViewportCursor::~TViewportCursor() {
    show(std::nullopt);
}

void TViewportCursor::show(std::optional<Qt::CursorShape> hand) {
    if (hand == m_hand)
        return;
    if (!m_hand)
        keepOwn();
    if (hand)
        setOnViewport(QCursor(*hand));
    else
        setOnViewport(m_own);
    m_hand = hand;
}

bool TViewportCursor::eventFilter(QObject* watched, QEvent* event) {
    // Someone else set the viewport's cursor while the hand shows: the viewport's own from now on,
    // and the hand stays on top.
    if (watched == &m_viewport && event->type() == QEvent::CursorChange && m_hand &&
        !m_settingCursor) {
        keepOwn();
        setOnViewport(QCursor(*m_hand));
    }
    return QObject::eventFilter(watched, event);
}

void TViewportCursor::keepOwn() {
    if (m_viewport.testAttribute(Qt::WA_SetCursor))
        m_own = m_viewport.cursor();
    else
        m_own.reset();
}

void TViewportCursor::setOnViewport(const std::optional<QCursor>& cursor) {
    const QScopedValueRollback<bool> setting(m_settingCursor, true);
    if (cursor)
        m_viewport.setCursor(*cursor);
    else
        m_viewport.unsetCursor();
}

} // namespace Velmora
