// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>

class QWidget;

namespace Velmora {

/// A window's size while widgets of it are loose: a size that the window takes only because its
/// minimum size rose meanwhile (a loose widget's place asking for more) is not kept once they are
/// back and the minimum allows the size before.
///
/// Watches the window's resizes from construction: one that grows the window to exactly its new
/// minimum in some direction is the minimum's doing; any other resize (the user's, the program's)
/// is kept. restore() gives back the size before the minimum's growth if the window still has the
/// size that growth gave it. The window is held by QPointer. UI thread only.
class TKeptWindowSize final : public QObject {
    Q_OBJECT
public:
    /// Watches `window` (not owned).
    explicit TKeptWindowSize(QWidget& window);
    ~TKeptWindowSize() override;

    /// With the widgets back: the size before, if only a rising minimum changed it.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::optional<QSize> m_before; // before the minimum grew it
    QSize m_grown;                 // what the minimum grew it to
};

} // namespace Velmora
