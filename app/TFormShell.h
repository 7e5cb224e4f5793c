// SPDX-License-Identifier: MIT
#pragma once

#include "TPrepareGravity.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;
class TToolBand;

namespace Velmora {
class Gravity;
}

/// A window for a Qt Designer form: the program's toolbar band (TToolBand) over the form, which
/// the band makes fall, freeze, deal and fly home.
///
/// The band's buttons take the focus by Tab only, as a tool bar's do, so that clicking them
/// leaves it in the form: the form's first field has it when the form is shown.
///
/// The form is embedded as a child widget right under the band, and takes the size it would
/// take as a window of its own: its designed size, within the least its layout needs and the
/// most its layout's size constraint or its maximum size allow (a window's own size policy means
/// nothing). The window follows: as wide as the band's buttons at least, and never larger than
/// the form can be, so that no gap opens above, below or beside the form (save beside one
/// narrower than the band's buttons, which keeps its own width). The window's title is the form
/// file's name. A QMainWindow form falls from its central widget, its menus, tool bars
/// and status bar staying in place; a QDialog or a plain widget falls from itself. An embedded
/// dialog stays shown: Esc, Enter on its default button and its own OK or Cancel end its run as
/// usual (accepted(), rejected() and finished() are emitted), and the window shows it again at
/// once, so the form never vanishes from its window.
///
/// The Gravity steps by running time (its default): a freeze stops the clock, so a form left
/// frozen for a while falls on smoothly. The window owns the form, and the form its Gravity.
/// UI thread only.
class TFormShell final : public QWidget {
    Q_OBJECT
public:
    /// A new window, destroyed when closed, showing `form` from the file at `path` and taking
    /// further forms dropped on it in its place (TFormDropTarget).
    static TFormShell* showForm(std::unique_ptr<QWidget> form, const QString& path,
                                TPrepareGravity prepareGravity = {});
    /// Makes `window` (the program's own) take dropped forms: each opens in a new window
    /// (showForm) at `window`'s place, and `window` closes.
    static void openDroppedFormsInPlaceOf(QWidget* window, TPrepareGravity prepareGravity = {});

    /// An empty shell, the band alone; setForm() gives it a form.
    explicit TFormShell(TPrepareGravity prepareGravity = {}, QWidget* parent = nullptr);
    ~TFormShell() override;

    /// Shows `form` (a top-level widget as TFormOpener loads it, taken over) from the file at
    /// `path` in the window, instead of the form it had, which is destroyed with its Gravity
    /// (its widgets too, falling or not); sizes the window to the new form, as the form would
    /// be as a window of its own, and names it after the file.
    void setForm(std::unique_ptr<QWidget> form, const QString& path);

    /// The form shown, or null.
    QWidget* form() const { return m_form; }
    /// The widget whose children fall: the form, or a main window's central widget; or null.
    QWidget* container() const;
    /// The Gravity over container(), owned by it; or null.
    Velmora::Gravity* gravity() const;
    TToolBand* toolBand() const { return m_band; }

private:
    TPrepareGravity m_prepareGravity;
    QVBoxLayout* m_layout = nullptr; // the window's
    TToolBand* m_band = nullptr;     // a child of the window
    QPointer<QWidget> m_form;        // a child of the window
};
