#include "TToolBand.h"

#include <velmora/Gravity.h>

#include <QFrame>
#include <QPushButton>
#include <QShortcut>

TToolBand::TToolBand(QWidget* window) : FFrame(new QFrame(window)) {
    setParent(FFrame);
    // A plain band rather than a QToolBar, which lays its buttons out itself and is 29 px high.
    FFrame->setAutoFillBackground(true);
    FFrame->setObjectName(QStringLiteral("ToolBar1"));

    FPhysics = new QPushButton(QStringLiteral("Oops ....."), FFrame);
    FPhysics->setGeometry(16, 7, 97, 26);
    FPhysics->setObjectName(QStringLiteral("ButtonPhysics"));
    FPhysics->setToolTip(
        QStringLiteral("Start or freeze the fall; while the widgets fall, drag one with the "
                       "right button (or Ctrl + left) to pick it up and throw it."));
    connect(FPhysics, &QPushButton::clicked, this, [this] {
        if (FGravity)
            FGravity->toggle();
    });

    FReset = new QPushButton(QStringLiteral("Ripristina"), FFrame);
    FReset->setGeometry(144, 7, 97, 26);
    FReset->setObjectName(QStringLiteral("ResetBtn"));
    // The rows end at the container's right edge, where the right wall stands.
    connect(FReset, &QPushButton::clicked, this, [this] {
        if (FGravity)
            FGravity->deal();
    });

    // After "Ripristina", with the same size and the same gap.
    FPutBack = new QPushButton(QStringLiteral("Put back"), FFrame);
    FPutBack->setGeometry(272, 7, 97, 26);
    FPutBack->setObjectName(QStringLiteral("PutBackBtn"));
    FPutBack->setToolTip(QStringLiteral("Fly every widget back to its place (Ctrl+Z)"));
    connect(FPutBack, &QPushButton::clicked, this, [this] {
        if (FGravity)
            FGravity->putBack();
    });
    // A text field with the focus takes Ctrl+Z for its own undo first (a shortcut override).
    auto* undo = new QShortcut(QKeySequence::Undo, window);
    connect(undo, &QShortcut::activated, this, [this] {
        if (FPutBack->isEnabled())
            FGravity->putBack();
    });
    updatePutBack();
}

TToolBand::~TToolBand() = default;

void TToolBand::setGravity(Velmora::Gravity* gravity) {
    for (const QMetaObject::Connection& connection : {FDisplacedChanged, FStateChanged, FDestroyed})
        disconnect(connection);
    FGravity = gravity;
    if (gravity) {
        FDisplacedChanged =
            connect(gravity, &Velmora::Gravity::displacedChanged, this, &TToolBand::updatePutBack);
        FStateChanged =
            connect(gravity, &Velmora::Gravity::stateChanged, this, &TToolBand::updatePutBack);
        // The Gravity goes with its container, which may outlive the band or not.
        FDestroyed = connect(gravity, &QObject::destroyed, this, [this] {
            FGravity = nullptr;
            updatePutBack();
        });
    }
    updatePutBack();
}

void TToolBand::updatePutBack() {
    FPutBack->setEnabled(FGravity && FGravity->isDisplaced() &&
                         FGravity->state() != Velmora::Gravity::Returning);
}
