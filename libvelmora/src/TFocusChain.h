// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace Velmora {

/// A window's focus chain as it stood: every widget in Tab order from the window on.
///
/// A widget taken out of a window and put back joins the end of its chain; restore() puts every
/// widget recorded that takes focus, and is in the same window as the recorded window, back in
/// the order it had among them: the order Tab visits them in. That window may be a window no more
/// by then (a loose widget whose own children fell and came back while it was loose, and that
/// came back first). Widgets are held by QPointer and may be deleted meanwhile. UI thread only.
class TFocusChain final {
public:
    /// Records the chain of `window` (not owned) now.
    explicit TFocusChain(QWidget& window);

    /// The widgets recorded and still alive, in Tab order, the window first.
    QList<QWidget*> widgets() const;
    /// Puts the recorded widgets that take focus and are in the window's window again back in
    /// their recorded order.
    void restore() const;

private:
    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_chain; // the window first
};

} // namespace Velmora
