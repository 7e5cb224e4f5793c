#include "TFormShell.h"

#include "TFormDropTarget.h"
#include "TToolBand.h"

#include <velmora/Gravity.h>

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

TFormShell* TFormShell::showForm(std::unique_ptr<QWidget> form, const QString& path,
                                 TPrepareGravity prepareGravity) {
    auto* shell = new TFormShell(std::move(prepareGravity));
    // Closing the window destroys it, and with it the form and its Gravity.
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setForm(std::move(form), path);
    new TFormDropTarget(shell, [shell](std::unique_ptr<QWidget> dropped, const QString& file) {
        shell->setForm(std::move(dropped), file);
    });
    shell->show();
    return shell;
}

void TFormShell::openDroppedFormsInPlaceOf(QWidget* window, TPrepareGravity prepareGravity) {
    new TFormDropTarget(
        window, [window, prepareGravity](std::unique_ptr<QWidget> form, const QString& path) {
            TFormShell* shell = showForm(std::move(form), path, prepareGravity);
            shell->move(window->pos());
            window->close();
        });
}

TFormShell::TFormShell(TPrepareGravity prepareGravity, QWidget* parent)
    : QWidget(parent), FPrepareGravity(std::move(prepareGravity)) {
    setObjectName(QStringLiteral("FormShell"));
    setWindowTitle(QStringLiteral("Velmora"));
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    FBand = new TToolBand(this);
    FBand->frame()->setFixedHeight(TToolBand::kHeight);
    FBand->frame()->setMinimumWidth(TToolBand::kButtonsWidth);
    FLayout->addWidget(FBand->frame());
    // As a tool bar's buttons do, the band's leave the focus where it is when clicked: in the
    // form, which comes back from a fall as it was, its focus included.
    for (QPushButton* button :
         {FBand->physicsButton(), FBand->resetButton(), FBand->putBackButton()})
        button->setFocusPolicy(Qt::TabFocus);
    FLayout->addStretch(1);
}

TFormShell::~TFormShell() = default;

QWidget* TFormShell::container() const {
    if (auto* mainWindow = qobject_cast<QMainWindow*>(FForm.data()))
        return mainWindow->centralWidget() ? mainWindow->centralWidget() : mainWindow;
    return FForm;
}

Velmora::Gravity* TFormShell::gravity() const {
    QWidget* falling = container();
    return falling ? falling->findChild<Velmora::Gravity*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void TFormShell::setForm(std::unique_ptr<QWidget> form, const QString& path) {
    // The size the form would have as a window of its own.
    const QSize formSize = form->size().expandedTo(form->minimumSizeHint());
    FBand->setGravity(nullptr);
    if (FForm) {
        // Its Gravity goes with it, and its widgets with them.
        FLayout->removeWidget(FForm);
        delete FForm.data();
    } else {
        delete FLayout->takeAt(1);
    }

    FForm = form.release();
    FForm->setParent(this);
    // A main window or a dialog embedded is a window no more: it takes the window's place
    // below the band, and its own title bar and frame go.
    FForm->setWindowFlags(Qt::Widget);
    if (auto* dialog = qobject_cast<QDialog*>(FForm.data())) {
        // A dialog's run ends by hiding it; embedded, it stays.
        connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->show(); });
    }
    FLayout->addWidget(FForm, 1);
    FForm->show();
    // The form's first field takes the focus, as in a window of its own.
    for (QWidget* w = FForm->nextInFocusChain(); w && w != FForm; w = w->nextInFocusChain()) {
        if (FForm->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(FForm)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }

    auto* gravity = new Velmora::Gravity(container());
    if (FPrepareGravity)
        FPrepareGravity(*gravity);
    FBand->setGravity(gravity);

    setWindowTitle(QFileInfo(path).fileName());
    resize(qMax(formSize.width(), TToolBand::kButtonsWidth),
           formSize.height() + TToolBand::kHeight);
}
