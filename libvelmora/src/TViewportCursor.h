// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QObject>

#include <optional>

class QWidget;

namespace Velmora {

/// The hand's cursor on a view's viewport, shown over the viewport's own cursor and never on the
/// application's override stack.
///
/// The viewport's own cursor is whatever anyone else sets on it, also while the hand shows: once
/// the hand goes, the viewport shows the last cursor set on it, or none if none was. Destroying
/// this takes the hand away. The viewport is not owned and must outlive this. UI thread only.
class TViewportCursor final : public QObject {
    Q_OBJECT
public:
    explicit TViewportCursor(QWidget& viewport);
    ~TViewportCursor() override;

    /// The hand shown, if any.
    std::optional<Qt::CursorShape> hand() const { return m_hand; }
    /// Shows `hand` on the viewport; none: the viewport's own cursor.
    void show(std::optional<Qt::CursorShape> hand);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Keeps the viewport's cursor as its own, unless it is the hand.
    void keepOwn();
    /// Sets `cursor` on the viewport, or unsets it, without taking it for the viewport's own.
    void setOnViewport(const std::optional<QCursor>& cursor);

    QWidget& m_viewport;                   // not owned
    std::optional<Qt::CursorShape> m_hand; // shown, if any
    std::optional<QCursor> m_own;          // the viewport's own while the hand shows; none: unset
    bool m_settingCursor = false;          // the viewport's cursor changes by this
};

} // namespace Velmora
