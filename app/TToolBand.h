// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QFrame;
class QPushButton;
class QWidget;

namespace Velmora {
class Gravity;
}

/// The band along the top of a window whose widgets fall: "Oops ....." (start or freeze the
/// fall), "Ripristina" (deal the widgets into rows) and "Put back" (fly them home), 97 x 26 px
/// each, 16 px from the left and 31 px apart, on a band 40 px high that fills itself with the
/// window's colour. Ctrl+Z anywhere in the window presses "Put back" while it is enabled; a text
/// field with the focus takes Ctrl+Z for its own undo first.
///
/// The buttons drive the Gravity given to setGravity(); "Put back" is enabled exactly while that
/// Gravity's widgets are displaced and not on their way home. The band itself is a plain QFrame
/// named "ToolBar1", a child of the window, which places it (its width is the window's); this
/// object and the buttons go with it. The Ctrl+Z shortcut is the window's child, so that it
/// works anywhere in the window, and does nothing once this object is gone. UI thread only.
class TToolBand final : public QObject {
    Q_OBJECT
public:
    /// Height of the band, in pixels.
    static constexpr int kHeight = 40;
    /// Width the three buttons need, with the margin on the left repeated on the right, in
    /// pixels.
    static constexpr int kButtonsWidth = 385;

    /// A band made as a child of `window`, not yet placed, with no Gravity to drive: "Put back"
    /// stays disabled and the buttons do nothing until setGravity().
    explicit TToolBand(QWidget* window);
    ~TToolBand() override;

    /// The Gravity the buttons and Ctrl+Z drive from now on, instead of the one before; null for
    /// none. Not owned: a Gravity destroyed is let go of.
    void setGravity(Velmora::Gravity* gravity);
    Velmora::Gravity* gravity() const { return m_gravity; }

    /// The band's frame, which holds the buttons.
    QFrame* frame() const { return m_frame; }
    QPushButton* physicsButton() const { return m_physics; }
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* putBackButton() const { return m_putBack; }

private:
    void updatePutBack();

    QFrame* m_frame = nullptr;        // a child of the window, and this object's parent
    QPushButton* m_physics = nullptr; // children of the frame
    QPushButton* m_reset = nullptr;
    QPushButton* m_putBack = nullptr;
    Velmora::Gravity* m_gravity = nullptr; // not owned; cleared when destroyed
    QMetaObject::Connection m_displacedChanged;
    QMetaObject::Connection m_stateChanged;
    QMetaObject::Connection m_destroyed;
};
