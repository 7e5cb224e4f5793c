// SPDX-License-Identifier: MIT
#include "TToolBand.h"

#include <velmora/Gravity.h>

#include <QFrame>
#include <QPushButton>
#include <QShortcut>

TToolBand::TToolBand(QWidget* window) : m_frame(new QFrame(window)) {
    setParent(m_frame);
    // A plain band rather than a QToolBar, which lays its buttons out itself and is 29 px high.
    m_frame->setAutoFillBackground(true);
    m_frame->setObjectName(QStringLiteral("ToolBar1"));

    //: The window's design fixes this text: every language keeps it as it is.
    m_physics = new QPushButton(tr("Oops ....."), m_frame);
    m_physics->setGeometry(16, 7, 97, 26);
    m_physics->setObjectName(QStringLiteral("ButtonPhysics"));
    m_physics->setToolTip(
        tr("Start or freeze the fall; while the widgets fall, drag one with the right button "
           "(or Ctrl + left) to pick it up and throw it."));
    connect(m_physics, &QPushButton::clicked, this, [this] {
        if (m_gravity)
            m_gravity->toggle();
    });

    //: The window's design fixes this text, Italian for "Reset" (deals the widgets into rows):
    //: every language keeps it as it is.
    m_reset = new QPushButton(tr("Ripristina"), m_frame);
    m_reset->setGeometry(144, 7, 97, 26);
    m_reset->setObjectName(QStringLiteral("ResetBtn"));
    // The rows end at the container's right edge, where the right wall stands.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (m_gravity)
            m_gravity->deal();
    });

    // After "Ripristina", with the same size and the same gap.
    //: Flies every widget back to the place it had before the fall.
    m_putBack = new QPushButton(tr("Put back"), m_frame);
    m_putBack->setGeometry(272, 7, 97, 26);
    m_putBack->setObjectName(QStringLiteral("PutBackBtn"));
    m_putBack->setToolTip(tr("Fly every widget back to its place (Ctrl+Z)"));
    connect(m_putBack, &QPushButton::clicked, this, [this] {
        if (m_gravity)
            m_gravity->putBack();
    });
    // A text field with the focus takes Ctrl+Z for its own undo first (a shortcut override).
    auto* undo = new QShortcut(QKeySequence::Undo, window);
    connect(undo, &QShortcut::activated, this, [this] {
        if (m_putBack->isEnabled())
            m_gravity->putBack();
    });
    updatePutBack();
}

TToolBand::~TToolBand() = default;

void TToolBand::setGravity(Velmora::Gravity* gravity) {
    for (const QMetaObject::Connection& connection :
         {m_displacedChanged, m_stateChanged, m_destroyed})
        disconnect(connection);
    m_gravity = gravity;
    if (gravity) {
        m_displacedChanged =
            connect(gravity, &Velmora::Gravity::displacedChanged, this, &TToolBand::updatePutBack);
        m_stateChanged =
            connect(gravity, &Velmora::Gravity::stateChanged, this, &TToolBand::updatePutBack);
        // The Gravity goes with its container, which may outlive the band or not.
        m_destroyed = connect(gravity, &QObject::destroyed, this, [this] {
            m_gravity = nullptr;
            updatePutBack();
        });
    }
    updatePutBack();
}

void TToolBand::updatePutBack() {
    m_putBack->setEnabled(m_gravity && m_gravity->isDisplaced() &&
                          m_gravity->state() != Velmora::Gravity::Returning);
}
