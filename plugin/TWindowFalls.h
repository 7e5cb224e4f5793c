// SPDX-License-Identifier: MIT
#pragma once

#include "TKeyBindings.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace Velmora {

class Gravity;

/// Lets the user make any window of a Qt Widgets program fall, whole, and keeps the program whole
/// meanwhile: an event filter on the whole application.
///
/// The fall key makes the active window fall (again: it freezes; again: it falls on), the back
/// key flies it home. Both are taken before anything of the program sees them (its shortcuts,
/// its widgets), their releases too; every other key goes on. A window gets its Gravity at its
/// first fall, as its child, named kGravityName.
///
/// What a program does with its windows comes first: a window closed while loose is put back
/// first and then closes, so that what the program saves as it closes (dock and tool bar places,
/// a splitter's sizes) is what it was. The put back waits for the event loop (the close may come
/// from a loose widget's own click, whose proxy must outlive it), and the close with it; only
/// the window system's close, from the outermost loop, goes at once. A dialog that is done
/// (OK, Cancel) closes loose, as does a window the program hides, and is put back from the event
/// loop; every window is put back as the program quits (QCoreApplication::aboutToQuit). Open
/// menus and lists close before a key acts. UI thread only.
class TWindowFalls final : public QObject {
    Q_OBJECT
public:
    /// The object name of the Gravity made for a window.
    static constexpr const char* kGravityName = "velmora_plugin_gravity";

    /// Watches every event of the application (a QApplication) from now on.
    explicit TWindowFalls(const TKeyBindings& keys, QObject* parent = nullptr);
    ~TWindowFalls() override;

    /// The Gravity made for `window`, or null before its first fall.
    static Gravity* gravityOf(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyEvent(QKeyEvent& event);
    void act(TKeyBindings::TCommand command);
    bool windowClosing(QObject* watched, QEvent& event);
    void windowHiding(QObject* watched, const QEvent& event);
    void putAllBackNow();

    TKeyBindings m_keys;
    /// The key whose press was taken: its releases are taken too. 0 for none.
    int m_heldKey = 0;
    QList<QPointer<Gravity>> m_gravities;
};

} // namespace Velmora
