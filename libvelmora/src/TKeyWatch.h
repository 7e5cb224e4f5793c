// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace Velmora {

/// Tells of every key press and release of the application before its receiver sees it, and
/// lets it pass: key events go to whichever widget has the focus, which may be anywhere. An
/// application-wide event filter from construction to destruction. UI thread only; needs a
/// QCoreApplication.
class TKeyWatch final : public QObject {
    Q_OBJECT
public:
    using TOnKey = std::function<void(const QKeyEvent&)>;

    /// Calls `onKey` for every key event from now on; owned by `parent` (may be null).
    TKeyWatch(QObject* parent, TOnKey onKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOnKey m_onKey;
};

} // namespace Velmora
