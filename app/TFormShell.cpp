// SPDX-License-Identifier: MIT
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
#include <QWidgetItem>

namespace {

/// The form's place in the window's layout, sized as the form would be as a window of its own:
/// a window's own size policy means nothing (only a parent's layout reads it), so the form takes
/// all the room the window gives it, within the least its layout needs (or its own minimum
/// size, where it has one) and its maximum size (which its layout's size constraint sets).
class TWindowItem final : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize minimumSize() const override {
        const QWidget& form = *widget();
        QSize least = form.minimumSizeHint().boundedTo(form.maximumSize());
        if (form.minimumWidth() > 0)
            least.setWidth(form.minimumWidth());
        if (form.minimumHeight() > 0)
            least.setHeight(form.minimumHeight());
        return least.expandedTo(QSize(0, 0));
    }
    QSize maximumSize() const override { return widget()->maximumSize().expandedTo(minimumSize()); }
    QSize sizeHint() const override {
        const QWidget& form = *widget();
        return form.sizeHint()
            .expandedTo(form.minimumSizeHint())
            .boundedTo(maximumSize())
            .expandedTo(minimumSize());
    }
};

} // namespace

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
    : QWidget(parent), m_prepareGravity(std::move(prepareGravity)) {
    setObjectName(QStringLiteral("FormShell"));
    setWindowTitle(QStringLiteral("Velmora"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_band = new TToolBand(this);
    m_band->frame()->setFixedHeight(TToolBand::kHeight);
    m_band->frame()->setMinimumWidth(TToolBand::kButtonsWidth);
    m_layout->addWidget(m_band->frame());
    // As a tool bar's buttons do, the band's leave the focus where it is when clicked: in the
    // form, which comes back from a fall as it was, its focus included.
    for (QPushButton* button :
         {m_band->physicsButton(), m_band->resetButton(), m_band->putBackButton()})
        button->setFocusPolicy(Qt::TabFocus);
    m_layout->addStretch(1);
    // The window grows no larger than the form can: any room beyond would open a gap between
    // the band and the form, or below it.
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

TFormShell::~TFormShell() = default;

QWidget* TFormShell::container() const {
    if (auto* mainWindow = qobject_cast<QMainWindow*>(m_form.data()))
        return mainWindow->centralWidget() ? mainWindow->centralWidget() : mainWindow;
    return m_form;
}

Velmora::Gravity* TFormShell::gravity() const {
    QWidget* falling = container();
    return falling ? falling->findChild<Velmora::Gravity*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void TFormShell::setForm(std::unique_ptr<QWidget> form, const QString& path) {
    // The size Designer gave the form (its geometry), or, where it gave none, what the form
    // would take as a window shown without one.
    const QSize designed = form->testAttribute(Qt::WA_Resized) ? form->size() : form->sizeHint();
    m_band->setGravity(nullptr);
    if (m_form) {
        // Its Gravity goes with it, and its widgets with them.
        m_layout->removeWidget(m_form);
        delete m_form.data();
    } else {
        delete m_layout->takeAt(1);
    }

    m_form = form.release();
    m_form->setParent(this);
    // A main window or a dialog embedded is a window no more: it takes the window's place
    // below the band, and its own title bar and frame go.
    m_form->setWindowFlags(Qt::Widget);
    if (auto* dialog = qobject_cast<QDialog*>(m_form.data())) {
        // A dialog's run ends by hiding it; embedded, it stays.
        connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->show(); });
    }
    // Its layout's size constraint (a fixed size, a maximum) takes hold now, before the window
    // is sized from it.
    if (QLayout* own = m_form->layout())
        own->activate();
    auto* item = new TWindowItem(m_form);
    m_layout->addItem(item);
    m_form->show();
    // The form's first field takes the focus, as in a window of its own.
    for (QWidget* w = m_form->nextInFocusChain(); w && w != m_form; w = w->nextInFocusChain()) {
        if (m_form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(m_form)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }

    auto* gravity = new Velmora::Gravity(container());
    if (m_prepareGravity)
        m_prepareGravity(*gravity);
    m_band->setGravity(gravity);

    setWindowTitle(QFileInfo(path).fileName());
    // As it would be as a window of its own: its designed size within its least and most.
    const QSize formSize = designed.expandedTo(item->minimumSize()).boundedTo(item->maximumSize());
    resize(qMax(formSize.width(), TToolBand::kButtonsWidth),
           formSize.height() + TToolBand::kHeight);
    // Laid out now, so that a window shown next shows the form in place at once.
    m_layout->activate();
}
